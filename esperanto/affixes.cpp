// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/affixes.h"

#include <array>

namespace esperanto {

namespace {

constexpr std::array kWordEndings{
    WordEnding{"o", "substantivo", "o", true, true},
    WordEnding{"a", "adjetivo", "a", true, true},
    WordEnding{"e", "advérbio", "e", false, true},
    WordEnding{"i", "verbo, infinitivo", "i", false, false},
    WordEnding{"as", "verbo, presente", "i", false, false},
    WordEnding{"is", "verbo, passado", "i", false, false},
    WordEnding{"os", "verbo, futuro", "i", false, false},
    WordEnding{"us", "verbo, condicional", "i", false, false},
    WordEnding{"u", "verbo, volitivo", "i", false, false},
};

constexpr std::array kPrefixes{
    Affix{"bo", "parentesco por casamento"},
    Affix{"dis", "separação, dispersão"},
    Affix{"ek", "início, ação súbita"},
    Affix{"eks", "ex-, antigo"},
    Affix{"fi", "desprezo"},
    Affix{"ge", "ambos os sexos"},
    Affix{"mal", "contrário"},
    Affix{"mis", "erroneamente"},
    Affix{"pra", "remoto, primitivo"},
    Affix{"re", "de novo, de volta"},
};

constexpr std::array kSuffixes{
    Affix{"aĉ", "de má qualidade"},
    Affix{"ad", "ação continuada"},
    Affix{"aĵ", "coisa concreta"},
    Affix{"an", "membro, habitante"},
    Affix{"ar", "conjunto"},
    Affix{"ĉj", "carinho (masculino)"},
    Affix{"ebl", "possível"},
    Affix{"ec", "qualidade"},
    Affix{"eg", "aumentativo"},
    Affix{"ej", "lugar"},
    Affix{"em", "tendência"},
    Affix{"end", "que deve ser feito"},
    Affix{"er", "unidade, elemento"},
    Affix{"estr", "chefe"},
    Affix{"et", "diminutivo"},
    Affix{"id", "descendente, filhote"},
    Affix{"ig", "fazer, tornar"},
    Affix{"iĝ", "tornar-se"},
    Affix{"il", "instrumento"},
    Affix{"in", "feminino"},
    Affix{"ind", "digno de"},
    Affix{"ing", "suporte, encaixe"},
    Affix{"ism", "doutrina"},
    Affix{"ist", "profissional, adepto"},
    Affix{"nj", "carinho (feminino)"},
    Affix{"obl", "multiplicativo (duplo, triplo)"},
    Affix{"on", "fração"},
    Affix{"op", "grupo de tantos"},
    Affix{"uj", "recipiente, país, árvore"},
    Affix{"ul", "pessoa"},
    Affix{"um", "sentido indefinido"},
};

constexpr std::array kParticipleSuffixes{
    Affix{"ant", "particípio presente ativo"},
    Affix{"int", "particípio passado ativo"},
    Affix{"ont", "particípio futuro ativo"},
    Affix{"at", "particípio presente passivo"},
    Affix{"it", "particípio passado passivo"},
    Affix{"ot", "particípio futuro passivo"},
};

constexpr std::array kCorrelativeBeginnings{
    Affix{"ki", "pergunta ou relativo"},
    Affix{"ti", "indicação"},
    Affix{"i", "indefinido"},
    Affix{"ĉi", "totalidade"},
    Affix{"neni", "negação"},
};

constexpr std::array kCorrelativeEndings{
    Affix{"a", "qualidade"},
    Affix{"al", "motivo"},
    Affix{"am", "tempo"},
    Affix{"e", "lugar"},
    Affix{"el", "modo"},
    Affix{"es", "posse"},
    Affix{"o", "coisa"},
    Affix{"om", "quantidade"},
    Affix{"u", "indivíduo"},
};

constexpr std::array kPronouns{
    Pronoun{"mi", "eu"},
    Pronoun{"vi", "você, vocês"},
    Pronoun{"li", "ele"},
    Pronoun{"ŝi", "ela"},
    Pronoun{"ĝi", "ele, ela (coisa, animal)"},
    Pronoun{"ni", "nós"},
    Pronoun{"ili", "eles, elas"},
    Pronoun{"oni", "a gente, as pessoas"},
    Pronoun{"si", "se, si (reflexivo)"},
    Pronoun{"ci", "tu"},
};

constexpr std::array kNumerals{
    Numeral{"unu", 1},
    Numeral{"du", 2},
    Numeral{"tri", 3},
    Numeral{"kvar", 4},
    Numeral{"kvin", 5},
    Numeral{"ses", 6},
    Numeral{"sep", 7},
    Numeral{"ok", 8},
    Numeral{"naŭ", 9},
    Numeral{"dek", 10},
    Numeral{"cent", 100},
    Numeral{"mil", 1000},
};

constexpr std::array kLetterNames{
    Affix{"bo", "nome da letra b"},
    Affix{"co", "nome da letra c"},
    Affix{"ĉo", "nome da letra ĉ"},
    Affix{"do", "nome da letra d"},
    Affix{"fo", "nome da letra f"},
    Affix{"go", "nome da letra g"},
    Affix{"ĝo", "nome da letra ĝ"},
    Affix{"ho", "nome da letra h"},
    Affix{"ĥo", "nome da letra ĥ"},
    Affix{"jo", "nome da letra j"},
    Affix{"ĵo", "nome da letra ĵ"},
    Affix{"ko", "nome da letra k"},
    Affix{"lo", "nome da letra l"},
    Affix{"mo", "nome da letra m"},
    Affix{"no", "nome da letra n"},
    Affix{"po", "nome da letra p"},
    Affix{"ro", "nome da letra r"},
    Affix{"so", "nome da letra s"},
    Affix{"ŝo", "nome da letra ŝ"},
    Affix{"to", "nome da letra t"},
    Affix{"ŭo", "nome da letra ŭ"},
    Affix{"vo", "nome da letra v"},
    Affix{"zo", "nome da letra z"},
};

constexpr std::array kDiphthongs{
    Affix{"aj", "ditongo, como \"ai\" em \"pai\""},
    Affix{"ej", "ditongo, como \"ei\" em \"lei\""},
    Affix{"oj", "ditongo, como \"oi\" em \"boi\""},
    Affix{"uj", "ditongo, como \"ui\" em \"fui\""},
    Affix{"aŭ", "ditongo, como \"au\" em \"mau\""},
    Affix{"eŭ", "ditongo, como \"eu\" em \"meu\""},
};

constexpr std::array<std::string_view, 7> kVowelFinalInvariables{
    "tre", "tro", "pri", "pro", "tra", "pli", "hura"};

constexpr std::array<std::string_view, 36> kCompoundHeads{"al", "antaŭ", "apud", "ĉe", "ĉirkaŭ", "de", "dum",
    "el", "en", "ekster", "for", "ĝis", "inter", "kontraŭ", "krom", "kun", "laŭ", "mem", "ne", "per", "post",
    "pri", "pro", "sen", "sub", "super", "sur", "tra", "trans", "ĉiu", "ĉi", "tiu", "ambaŭ", "apenaŭ", "ĉiam",
    "plej"};

} // namespace

std::span<const WordEnding> wordEndings()
{
    return kWordEndings;
}

std::span<const Affix> prefixes()
{
    return kPrefixes;
}

std::span<const Affix> suffixes()
{
    return kSuffixes;
}

std::span<const Affix> participleSuffixes()
{
    return kParticipleSuffixes;
}

std::span<const Affix> correlativeBeginnings()
{
    return kCorrelativeBeginnings;
}

std::span<const Affix> correlativeEndings()
{
    return kCorrelativeEndings;
}

std::span<const Pronoun> pronouns()
{
    return kPronouns;
}

std::span<const Numeral> numerals()
{
    return kNumerals;
}

std::span<const std::string_view> vowelFinalInvariables()
{
    return kVowelFinalInvariables;
}

std::span<const Affix> letterNames()
{
    return kLetterNames;
}

std::span<const Affix> diphthongs()
{
    return kDiphthongs;
}

std::span<const std::string_view> compoundHeads()
{
    return kCompoundHeads;
}

} // namespace esperanto
