#!/bin/sh
# Console lines given with --exec reach the game headless: in a mission the coins land in the saved
# profile and god mode keeps the hero through fatal hits; in the menu the deep link opens the shop.
# Usage: exec_lines.sh HOLLOWMARCH DUMP_CHECK
set -eu
game="$1"
check="$2"
rm -rf execmission execmenu
"$game" --headless --scene Game --data-dir execmission --fixed-dt 0.02 --seed 1 --frames 300 \
  --exec '@2 addCoins 123456' --exec '@2 god 1' --exec '@3 killPlayer' --exec '@4 killPlayer' \
  --exec '@5 dumpProfile' --dump-scene execmission/scene.json
"$check" execmission/scene.json Game Hero
coins=$(sed -n 's:.*<coins>\([0-9]*\)</coins>.*:\1:p' execmission/current_profile.xml | head -n 1)
if [ -z "$coins" ] || [ "$coins" -lt 123456 ]; then
  echo "the saved profile holds ${coins:-no} coins, not the 123456 added" >&2
  exit 1
fi
echo "profile coins: $coins"
"$game" --headless --scene MainMenu --data-dir execmenu --fixed-dt 0.02 --seed 1 --frames 200 \
  --exec '@2 deeplink menushop' --dump-scene execmenu/scene.json
"$check" execmenu/scene.json MainMenu ShopPanel
