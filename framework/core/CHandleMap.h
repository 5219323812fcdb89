// Ties Windows handles to the framework objects that wrap them. Permanent entries belong to
// objects that own their handle (a window we created, a font we made); for any other handle a
// temporary wrapper is made on request and deleted at the next idle time, so that functions
// can hand out CWnd*, CMenu*, CDC* or CGdiObject* for handles nobody wrapped.
#pragma once
#include <map>

template <class TObject, class THandle, THandle TObject::*Handle>
class CHandleMap {
public:
    TObject* LookupPermanent(THandle h) const
    {
        auto it = m_permanent.find(h);
        return it != m_permanent.end() ? it->second : nullptr;
    }

    TObject* FromHandle(THandle h)
    {
        if (h == nullptr)
            return nullptr;
        if (TObject* p = LookupPermanent(h))
            return p;
        auto it = m_temporary.find(h);
        if (it != m_temporary.end())
            return it->second;
        TObject* p = new TObject;
        p->*Handle = h;
        m_temporary[h] = p;
        return p;
    }

    // Makes p the owner of h; a temporary wrapper of h, if there was one, goes.
    void Attach(THandle h, TObject* p)
    {
        RemoveHandle(h);
        m_permanent[h] = p;
    }
    // Ends p's ownership of h; FALSE when p did not own it.
    bool Detach(THandle h, TObject* p)
    {
        if (h == nullptr || LookupPermanent(h) != p)
            return false;
        m_permanent.erase(h);
        return true;
    }
    void RemoveHandle(THandle h)
    {
        m_permanent.erase(h);
        auto it = m_temporary.find(h);
        if (it != m_temporary.end()) {
            it->second->*Handle = nullptr;   // the wrapper must not free what it never owned
            delete it->second;
            m_temporary.erase(it);
        }
    }

    void DeleteTemporary()
    {
        // One at a time out of the map before deleting, so that nothing a destructor does can
        // find a wrapper that is going.
        while (!m_temporary.empty()) {
            auto it = m_temporary.begin();
            TObject* p = it->second;
            m_temporary.erase(it);
            p->*Handle = nullptr;
            delete p;
        }
    }

private:
    std::map<THandle, TObject*> m_permanent;
    std::map<THandle, TObject*> m_temporary;
};
