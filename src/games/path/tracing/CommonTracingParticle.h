#pragma once

#include "engine/render/SpriteRenderer.h"
#include "shell/sound/AudioController.h"

namespace tavo {

/// The reward that plays over the number while it is traced: sixty rain drops, stars, bubbles, flowers or balloons
/// cross the screen with a sound of their own, and then the effect removes itself. Rain turns the number's colour
/// where it passes over the number. The tracing game makes it and runs `StartGame`.
class CommonTracingParticle : public Component {
public:
    enum class ItemType { Rain, Stars, Bubbles, Flowers, Balloons };

    std::vector<Sprite> sprites;
    std::vector<Ref<Object>> itemsGO;
    int numberOfItems = 60;
    ItemType itemType = ItemType::Stars;
    /// The number's picture, over which rain is coloured.
    Ref<SpriteRenderer> numberToTracing;
    AudioController* player = nullptr;

    Routine StartGame(Ref<SpriteRenderer> number);

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    /// How an item is born and what it does on its way.
    struct Flight {
        Vec2 start;  ///< the lowest and the highest, as shares of the screen's height
        float direction;
        Vec2 scale;
        bool turned;
    };

    void PlaySoundEffect();
    Routine CreateParticles(Flight flight);
    Object& CreateItem(const Flight& flight);
    void RotateItem(Ref<Object> item, float rotation, float rotateTime);
};

void Decode(const FieldValue& value, CommonTracingParticle::ItemType& field);

}  // namespace tavo
