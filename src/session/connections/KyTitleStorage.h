// KyTitleStorage<T>: a title-storage slot whose file holds one T. Once the file is loaded,
// DeserializedObject holds its content and OnFileLoaded is raised with the storage.
#pragma once

#include "KyTitleStorageBase.h"

template <class T>
class KyTitleStorage : public KyTitleStorageBase {
public:
    using KyTitleStorageBase::KyTitleStorageBase;

    T DeserializedObject{};
    rt::Event<KyTitleStorage<T>&> OnFileLoaded;

protected:
    void LoadFile() override { OnFileLoaded.Invoke(*this); }
};
