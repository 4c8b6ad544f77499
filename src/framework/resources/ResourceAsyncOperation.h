#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"

namespace skirmish {

class Asset;
class Bundle;

/// A load or a read that AssetBundleManager carries out. Await Wait, then read the result; the last handle frees it.
class ResourceAsyncOperation {
public:
    virtual ~ResourceAsyncOperation() = default;

    bool IsDone() const { return isOver; }
    /// From 0 to 1.
    virtual float Progress() const { return isOver ? 1 : 0; }

    Task<> Wait() const {
        if (isOver) return Finished();
        return waiters.emplace_back().GetTask();
    }

protected:
    bool isOver = false;

private:
    friend class AssetBundleManager;

    static Task<> Finished() { co_return; }

    mutable std::vector<Completion<>> waiters;
};

/// What a bundle load gives its caller.
struct BaseAssetBundleAsyncLoader : ResourceAsyncOperation {
    std::string assetbundleName;
    std::shared_ptr<Bundle> assetbundle;  ///< nothing when the read failed
};

/// Done when a bundle and all that it depends on have been read.
struct AssetBundleAsyncLoader : BaseAssetBundleAsyncLoader {
    std::vector<std::string> dependencies;
};

/// What an asset load gives its caller.
struct BaseAssetAsyncLoader : ResourceAsyncOperation {
    std::shared_ptr<Asset> asset;  ///< nothing when the bundle could not be read
};

/// Done when the bundle of its asset is.
struct AssetAsyncLoader : BaseAssetAsyncLoader {
    std::string assetName;
};

}  // namespace skirmish
