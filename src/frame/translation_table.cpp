// A row for each text: Chinese, which is the key, then English, Korean and Japanese.
//
// The words that recur:
//   果冻 jelly 젤리 ゼリー      兵营 Barracks 병영 兵舎    守卫 Guard 가드 ガード
//   魔法 Magic 마법 魔法        进化 Evolution 진화 進化   关卡 stage 스테이지 ステージ
//   技能 skill 스킬 スキル      冰结 Freeze 빙결 氷結      感染 Infect 감염 感染

#include <fmt/format.h>

#include "frame/translation.h"

namespace wobble {
namespace {

using Row = std::array<const char*, kLanguageCodes.size()>;

// The Chinese has to equal, character for character, what the callers pass to `TURN_Language`,
// down to the curly quotes, full-width punctuation and line breaks. When a key is changed on one
// side only, players of every language see the Chinese. The four "只使用…" rows belong together:
// `StringsConst::task` puts one of its kind words into the sentence before the lookup, so a new
// kind word needs a row here too. A row must name all four texts, because one left out becomes a
// null pointer, from which no string can be made.
constexpr std::initializer_list<Row> kTexts{
    // Tasks.
    {"通过关卡", "Clear the stage", "스테이지 클리어", "クリアする"},
    {"本关不使用魔法果冻的技能完成关卡。", "Clear the stage without using any Magic jelly skills.",
     "마법 젤리의 스킬을 쓰지 않고 클리어", "魔法ゼリーのスキルを使わずにクリアすること。"},
    {"只使用兵营果冻的情况下完成关卡。", "Clear the stage using only Barracks jellies.", "병영 젤리만 사용해서 클리어",
     "兵舎ゼリーだけで\nクリアすること。"},
    {"只使用守卫果冻的情况下完成关卡。", "Clear the stage using only Guard jellies.", "가드 젤리만 사용해서 클리어",
     "ガードゼリーだけで\nクリアすること。"},
    {"只使用魔法果冻的情况下完成关卡。", "Clear the stage using only Magic jellies.", "마법 젤리만 사용해서 클리어",
     "魔法ゼリーだけで\nクリアすること。"},
    {"只使用进化果冻的情况下完成关卡。", "Clear the stage using only Evolution jellies.", "진화 젤리만 사용해서 클리어",
     "進化ゼリーだけで\nクリアすること。"},

    // The battle's attribute panel.
    {"生产力", "Output", "생산력", "生産力"},
    {"容量", "Capacity", "용량", "容量"},
    {"防御", "Defense", "방어", "防御"},
    {"速度", "Speed", "속도", "速度"},

    // The tutorial. The Japanese is broken by hand, between its phrases.
    {"点击选中蓝色果冻吧", "Tap to select the blue jelly.", "파란 젤리를 눌러서 선택해 봐!",
     "青いゼリーを\nタップして\n選ぼう！"},
    {"再点击红色果冻发动进攻！", "Now tap the red jelly to attack!", "이제 빨간 젤리를 눌러서 공격!",
     "赤いゼリーを\nタップして\n攻撃しよう！"},
    {"这次来占领2个红色果冻吧", "This time, capture two red jellies!", "이번엔 빨간 젤리 2개를 점령해 보자!",
     "今度は\n赤いゼリーを\n2体占領しよう！"},
    {"先选中蓝色果冻", "First, select the blue jelly.", "먼저 파란 젤리를 선택해.", "まずは\n青いゼリーを\n選ぼう。"},
    {"再点击红色果冻", "Then tap the red jelly.", "그다음 빨간 젤리를 눌러.", "次に\n赤いゼリーを\nタップ！"},
    {"再来一次！果冻可以反复出兵", "Again! You can send troops many times.", "한 번 더! 병력은 몇 번이든 보낼 수 있어.",
     "もう一度！\n兵力は何度でも\n送れるよ。"},
    {"占领所有红色果冻就能获胜！", "Capture every red jelly to win!", "빨간 젤리를 모두 점령하면 승리!",
     "赤いゼリーを\n全部占領すれば\n勝ちだよ！"},
    {"点击果冻可以查看果冻的当前属性", "Tap a jelly to see its stats.", "젤리를 누르면 능력치를 볼 수 있어.",
     "ゼリーを\nタップすると\n能力が見られるよ。"},
    {"随着果冻的升级，属性会越来越强，让我们来升级果冻", "Each level makes a jelly stronger. Upgrade it twice!",
     "레벨이 오를수록 강해져. 젤리를 업그레이드하자!", "レベルが上がるほど\n強くなるよ。\n強化してみよう！"},
    {"要时刻注意自己的兵力，接下来，攻击红色果冻吧", "Keep an eye on your troops. Now attack the red jelly!",
     "병력을 항상 확인해. 이제 빨간 젤리를 공격하자!", "兵力に気をつけて。\nさあ、赤いゼリーを\n攻撃しよう！"},
    {"战场上有许多灰色沉睡的果冻，我们要唤醒它成为队友", "Gray jellies are fast asleep. Wake them up to join us!",
     "회색 젤리는 자고 있어. 깨워서 우리 편으로 만들자!", "眠っている灰色の\nゼリーを起こして\n仲間にしよう！"},
    {"快去占领灰色果冻，获得更多队友吧", "Quick, capture gray jellies for more teammates!",
     "회색 젤리를 빨리 점령해서 동료를 늘리자!", "灰色のゼリーを\n早く占領して\n仲間を増やそう！"},
    {"看到红色的守卫果冻了吗？它会攻击靠近的蓝色果冻！",
     "See the red Guard jelly? It shoots at blue troops that come close!",
     "빨간 가드 젤리 보이지? 가까이 가면 쏘니까 조심해!", "赤いガードゼリーは\n近づく青いゼリーを\n撃ってくるよ！"},
    {"让我们试着进攻一下吧", "Let's try an attack and see!", "한번 공격해 보자!", "ためしに\n攻撃してみよう！"},
    {"全选按钮已激活，点它能选中所有兵营果冻！", "Use this button to select all your Barracks, then attack!",
     "전체 선택 버튼을 누르면 병영 젤리를 모두 선택할 수 있어!", "全選択ボタンで\n兵舎ゼリーを\nまとめて選べるよ！"},
    {"你可以用魔法果冻来直接攻击敌人", "A Magic jelly can strike enemies directly.",
     "마법 젤리는 적을 직접 공격할 수 있어.", "魔法ゼリーは\n敵を直接\n攻撃できるよ。"},
    {"选择“魔法”果冻的“冰结”技能！", "Pick the Magic jelly's Freeze skill!", "마법 젤리의 빙결 스킬을 선택해!",
     "魔法ゼリーの氷結スキルを選ぼう！"},
    {"冰冻果冻正在研发中", "Freeze is charging. Hang on a moment!", "빙결 충전 중이야. 잠깐만 기다려!",
     "氷結をチャージ中。\nちょっと待ってね。"},
    {"完成了，点击红色守卫果冻发动冰冻攻击!", "Ready! Tap your jelly, then the red Guard to freeze it!",
     "충전 완료! 빨간 가드 젤리를 눌러서 얼려 버리자!", "準備完了！\n赤いガードゼリーを\nタップして\n凍らせよう！"},
    {"呐，尝试一下魔法果冻的其他技能吧！", "Now try the Magic jelly's other skills!",
     "자, 마법 젤리의 다른 스킬도 써 보자!", "魔法ゼリーの\nほかのスキルも\n試してみよう！"},
    {"进化果冻来了，点击进化成兵营果冻。", "Tap to evolve this jelly into a Barracks!",
     "진화 젤리야! 눌러서 병영 젤리로 진화시키자.", "進化ゼリーだ！タップして兵舎に進化させよう。"},
    {"进化果冻还可以进化成守卫和魔法果冻", "It can also become a Guard or a Magic jelly.",
     "가드 젤리나 마법 젤리로도 진화할 수 있어.", "ガードや\n魔法ゼリーにも\n進化できるよ。"},
    {"根据战局的需要来选择进化吧", "Choose whichever the battle needs.", "전황에 맞게 골라서 진화시켜 봐.",
     "戦況に合わせて\n進化させよう。"},
    {"新手引导完成了，出发吧！", "That's the basics done. Off you go!", "기본 훈련은 끝! 이제 출발하자!",
     "基本はこれで\nバッチリ。\nさあ、出発！"},
    {"你获得了魅惑,点击使用下道具吧", "A free Charm! Tap to use it.", "매혹을 얻었어! 눌러서 써 봐.",
     "メロメロハートを使ってみよう！"},
    {"现在选择一个中立的灰色果冻", "Now pick a gray jelly.", "이제 중립인 회색 젤리를 골라 봐.",
     "灰色のゼリーを\n選ぼう。"},
    {"获得了一个果冻伙伴，继续战斗吧！", "A new friend! Fight on!", "동료가 생겼어! 계속 싸우자!",
     "仲間が増えた！この調子！"},

    // The pause box and its confirmations.
    {"速战速决", "Be quick", "속전속결", "スピード勝負"},
    {"控制战局", "Star hunt", "별 사냥", "星をゲット"},
    {"占领携带星星的果冻", "Capture the star jelly", "별을 가진 젤리 점령", "星マーク付きゼリーを占領"},
    {"体力已经消耗，退出将不会返还！", "The energy you spent won't be refunded!",
     "지금 그만두면 사용한 에너지는 돌려받을 수 없어요!", "やめても、使ったスタミナは戻りません！"},
    {"真的要退出吗？", "Give up this battle?", "정말 그만둘까요?", "本当にやめますか？"},

    // The task panel.
    {"关卡任务", "Task", "미션", "ミッション"},
    {"完成奖励", "Reward", "완료 보상", "達成報酬"},

    // The sign-in calendar.
    {"第一天", "Day 1", "1일차", "1日目"},
    {"第二天", "Day 2", "2일차", "2日目"},
    {"第三天", "Day 3", "3일차", "3日目"},
    {"第四天", "Day 4", "4일차", "4日目"},
    {"第五天", "Day 5", "5일차", "5日目"},
    {"第六天", "Day 6", "6일차", "6日目"},
    {"第七天", "Day 7", "7일차", "7日目"},
    {"第八天", "Day 8", "8일차", "8日目"},
    {"第九天", "Day 9", "9일차", "9日目"},
    {"第十天", "Day 10", "10일차", "10日目"},

    // The wardrobe.
    {"已选择", "Selected", "선택됨", "選択中"},
    {"回到默认", "Take off", "기본으로", "もとに戻す"},
    {"换装", "Wear", "입기", "着がえる"},
    {"敬请期待", "Coming soon", "곧 만나요", "近日公開"},
    {"如果我是DJ", "Star DJ", "내가 바로 DJ", "ノリノリDJ"},
    {"冰雪女王", "Ice Queen", "얼음 여왕", "氷の女王"},
    {"魔法使", "Sorcerer", "마법사", "魔法使い"},
    {"皇家守卫", "Royal Guard", "왕실 근위병", "ロイヤルガード"},
    {"天使守护", "Guardian Angel", "수호천사", "守護天使"},
    {"海盗船长", "Pirate Captain", "해적 선장", "海賊船長"},
    {"狂热精灵", "Wild Elf", "열정의 요정", "情熱のエルフ"},
    {"暗影刺客", "Shadow Assassin", "그림자 자객", "影のアサシン"},
    {"西部牛仔", "Cowboy", "서부 카우보이", "カウボーイ"},
    {"魔术师", "Magician", "마술사", "マジシャン"},
    {"果冻医师", "Jelly Doctor", "젤리 의사", "ゼリードクター"},
    {"魔法果冻蓄力技能时间降低30%", "Magic jellies charge skills in 30% less time",
     "마법 젤리의 스킬 충전 시간 30% 감소", "魔法ゼリーのチャージ時間を30%短縮"},
    {"“兵营”果冻免疫冰结技能", "Barracks jellies can't be frozen", "병영 젤리가 빙결에 걸리지 않음",
     "兵舎ゼリーが氷結しなくなる"},
    {"魔法果冻释放技能消耗降低30%", "Magic jellies' skills cost 30% less", "마법 젤리의 스킬 소모량 30% 감소",
     "魔法ゼリーのスキル消費が30%ダウン"},
    {"守卫果冻的防御值+1", "Guard jellies' defense +1", "가드 젤리의 방어력 +1", "ガードゼリーの防御力+1"},
    {"所有果冻的防御值+0.5", "All your jellies' defense +0.5", "모든 젤리의 방어력 +0.5", "すべてのゼリーの防御力+0.5"},
    {"守卫果冻的攻击力+1", "Guard jellies' attack +1", "가드 젤리의 공격력 +1", "ガードゼリーの攻撃力+1"},
    {"“兵营”果冻的生产力+0.2", "Barracks jellies' output +0.2", "병영 젤리의 생산력 +0.2", "兵舎ゼリーの生産力+0.2"},
    {"所有果冻的移动速度+10", "All your jellies' speed +10", "모든 젤리의 이동 속도 +10",
     "すべてのゼリーの移動速度+10"},
    {"所有果冻升级消耗降低20%", "All upgrades cost 20% less", "모든 젤리의 업그레이드 비용 20% 감소",
     "すべてのゼリーの強化コストが20%ダウン"},
    {"所有果冻容量+10", "All your jellies' capacity +10", "모든 젤리의 용량 +10", "すべてのゼリーの容量+10"},
    {"魔法果冻免疫感染技能", "Magic jellies can't be infected", "마법 젤리가 감염에 걸리지 않음",
     "魔法ゼリーが感染しなくなる"},

    // The map, settings and help.
    {"我是兵营果冻，会不停地生产兵力。\n等级越高，产得越快、装得越多！",
     "I'm a Barracks jelly, and I never stop making troops. Upgrade me to make and hold even more!",
     "나는 병영 젤리! 쉬지 않고 병력을 만들어. 레벨이 오르면 더 빨리 만들고 더 많이 담을 수 있어!",
     "ぼくは兵舎ゼリー。休まず兵力を生み出すよ。レベルが上がると、もっと速く、もっとたくさん作れるんだ！"},
    {"我是守卫果冻，不生产兵力，但是防御很高，\n还会射击路过的敌人。",
     "I'm a Guard jelly. I make no troops, but I'm hard to capture and I shoot at passing enemies.",
     "나는 가드 젤리! 병력은 못 만들지만 방어력이 높고,\n지나가는 적을 쏠 수 있어.",
     "ぼくはガードゼリー。兵力は作れないけど、\n守りが固くて、近くを通る敵を撃つよ。"},
    {"我是魔法果冻，蓄力之后可以对敌人施放\n冰结、感染或控制技能。",
     "I'm a Magic jelly. Let me charge up, and I'll freeze, infect or take control of an enemy.",
     "나는 마법 젤리! 충전이 끝나면 적에게\n빙결, 감염, 조종 스킬을 쓸 수 있어.",
     "わたしは魔法ゼリー。チャージが終わると、\n敵に氷結・感染・支配のスキルを使えるの。"},
    {"我是进化果冻，攒够兵力就能变成兵营、守卫或魔法果冻。",
     "I'm an Evolution jelly. With enough troops I can become a Barracks, Guard or Magic jelly.",
     "나는 진화 젤리! 병력이 충분히 모이면 병영, 가드, 마법 젤리로 변신할 수 있어.",
     "ぼくは進化ゼリー。兵力がたまると、\n兵舎・ガード・魔法ゼリーのどれかに変身できるよ。"},
    {"兴奋剂：一段时间内，所有蓝色果冻的生产速度提高。", "Stimulant: for a while, all blue jellies make troops faster.",
     "성장 촉진제: 잠시 동안 모든 파란 젤리의 생산 속도가 빨라져요.",
     "成長ドリンク：しばらくの間、\nすべての青いゼリーの生産が速くなります。"},
    {"强化：一段时间内，所有蓝色果冻的防御提高。", "Strengthener: for a while, all blue jellies defend better.",
     "방어 강화: 잠시 동안 모든 파란 젤리의 방어력이 올라가요.",
     "防御アップ：しばらくの間、\nすべての青いゼリーの防御力が上がります。"},
    {"加速：一段时间内，所有蓝色果冻的移动速度提高。", "Speed-up: for a while, all blue troops move faster.",
     "가속: 잠시 동안 모든 파란 젤리의 이동 속도가 빨라져요.",
     "スピードアップ：しばらくの間、\nすべての青いゼリーの移動が速くなります。"},
    {"魅惑：把一个中立或被冰结的果冻变成蓝色。", "Charm: turns one neutral or frozen jelly blue.",
     "매혹: 중립 젤리나 얼어붙은 젤리 하나를 파란 젤리로 만들어요.",
     "メロメロハート：中立のゼリーか凍ったゼリーを1体、\n青いゼリーに変えます。"},
    {"被感染的果冻停止生产，兵力不断流失，直到它被占领为止。",
     "An infected jelly makes no troops and keeps losing those it has, until somebody captures it.",
     "감염된 젤리는 생산을 멈추고 병력이 계속 줄어요.\n누군가 점령하면 나아요.",
     "感染したゼリーは生産が止まり、兵力が減り続けます。\n占領されると治ります。"},
    {"被冰结的果冻变成中立，什么也做不了。\n占领或魅惑它就能解冻。",
     "A frozen jelly turns neutral and can't do a thing. Capture or charm it to thaw it out.",
     "얼어붙은 젤리는 중립이 되어 아무것도 못 해요.\n점령하거나 매혹하면 녹아요.",
     "凍ったゼリーは中立になり、何もできません。\n占領するかメロメロにすると元に戻ります。"},
};

// Each of these stands for a row with every number up to `kLargestNumber` in it.
constexpr int kLargestNumber = 15;
// `StringsConst::task` writes the same two Chinese patterns with the level's number already filled
// in, so a change to a key here has to be made there as well. A level whose limit lies above
// `kLargestNumber` finds no row and shows its task in Chinese: 15 is translated, 16 is not.
// Raising the constant is enough to cover more. Unlike the texts above, these are format patterns,
// so a literal brace would have to be doubled, and a second placeholder in a text would throw, as
// only one number is supplied.
constexpr std::initializer_list<Row> kTextsWithNumber{
    {"本关“兵营”果冻的等级小于{}的情况下完成关卡。", "Clear the stage with every Barracks below level {}.",
     "병영 젤리를 {}레벨 미만으로 유지하며 클리어", "兵舎ゼリーをレベル{}未満に保ってクリアすること。"},
    {"本关蓝色果冻总数小于{}的情况下完成关卡。", "Clear the stage holding fewer than {} blue jellies.",
     "파란 젤리를 {}개 미만으로 유지하며 클리어", "青いゼリーを{}体未満に保ってクリアすること。"},
};

}  // namespace

// Runs whenever a `Translation` is constructed, as the initializer of its `tableTXT`, which is
// const from then on. A mistake in a numbered pattern therefore shows as an exception while the
// `Translation` is being built and not when a player reaches the task. The fixed texts come first
// and the numbered ones after them; as the lookup takes the first match, a fixed row with the same
// finished Chinese would override a numbered one. That is a way to give a single number its own
// wording.
std::vector<TextRow> makeTranslationTable() {
  std::vector<TextRow> table;
  // The names bind by position, in the order of `Language`, and each literal is copied into a
  // string that the table owns. The binding also guards the number of columns: once
  // `kLanguageCodes` gains a fifth code, this line and the loop below stop compiling until they
  // name it. The rows of the lists would still compile with four texts, so each of them has to be
  // extended by hand.
  for (const auto& [zh, en, ko, ja] : kTexts) table.push_back({zh, en, ko, ja});
  for (const auto& [zh, en, ko, ja] : kTextsWithNumber) {
    // Both ends are included, so each pattern gives sixteen rows, from 0 to 15, and the two
    // patterns give 32. A negative number has no row either.
    for (int number = 0; number <= kLargestNumber; ++number) {
      // The patterns reach this function as plain pointers, which fmt cannot check at compile
      // time; `fmt::runtime` says so and leaves the check to the call. The number is written the
      // way `StringsConst::task` writes it, with a bare placeholder, and has to stay so: padding
      // it here, to "03" for example, would make the keys differ from the texts that are looked
      // up.
      const auto filled = [number](const char* pattern) { return fmt::format(fmt::runtime(pattern), number); };
      // The key is filled in like the other texts, because the lookup compares finished sentences
      // and knows nothing of placeholders. For 3, the first pattern's row has the key
      // "本关“兵营”果冻的等级小于3的情况下完成关卡。" and the English "Clear the stage with every Barracks below level
      // 3." A task whose `para2` is 3 asks for exactly that key.
      table.push_back({filled(zh), filled(en), filled(ko), filled(ja)});
    }
  }
  return table;
}

}  // namespace wobble
