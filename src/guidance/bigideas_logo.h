// Keeps the first picture that opens. Until one does, every request opens again,
// so a logo file that appears later is still found. No Qt: any picture type with
// isNull() will do.
#pragma once

#include <optional>
#include <utility>

namespace ostrevan::bigideas {

template <typename Picture>
class FirstOpenedPicture {
public:
    // The kept picture, or the result of open(), which is kept unless it is null.
    template <typename Open>
    Picture Get(Open&& open) {
        if (kept_) return *kept_;
        Picture picture = std::forward<Open>(open)();
        if (!picture.isNull()) kept_ = picture;
        return picture;
    }

private:
    std::optional<Picture> kept_;
};

}  // namespace ostrevan::bigideas
