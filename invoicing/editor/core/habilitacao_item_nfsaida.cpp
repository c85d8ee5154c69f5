/*
 * Answers which tax fields an item's situation code opens and which values it clears. The listed
 * codes go through Em, which compares the trimmed code as text, while the ranges go through
 * Numero, which compares it as a number. Opening and clearing are separate lists, so a change to
 * one code may need both.
 */
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"

#include <initializer_list>

namespace invoicing {

namespace {

bool Em(const QString& codigo, std::initializer_list<const char*> lista) {
    const QString c = codigo.trimmed();
    for (const char* x : lista)
        if (c == QLatin1String(x))
            return true;
    return false;
}

// Text that is not a number gives -1, which lies outside the ranges tested below.
int Numero(const QString& codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

THabilitacaoCST HabilitacaoCST(const QString& cst) {
    THabilitacaoCST h;
    h.PercentualBase = Em(cst, {"20", "70", "90"});
    h.Aliquota = Em(cst, {"00", "10", "20", "70", "90"});
    h.BaseValorICMS = Em(cst, {"90"});
    h.ST = Em(cst, {"10", "30", "70", "90"});
    h.BaseValorST = Em(cst, {"60", "90"});
    h.Desoneracao = Em(cst, {"20", "40", "41", "50", "51", "70", "90"});
    return h;
}

TEfeitoCST EfeitoCST(const QString& cst) {
    TEfeitoCST e;
    e.BaseCem = Em(cst, {"00", "10"});
    e.ZerarICMS = Em(cst, {"30", "40", "41", "50", "51", "60"});
    // Negated, as is the next one: an empty or unlisted code clears these fields.
    e.ZerarST = !Em(cst, {"10", "30", "70"});
    e.LimparDesoneracao = !Em(cst, {"20", "40", "41", "50", "51", "70", "90"});
    return e;
}

THabilitacaoCSOSN HabilitacaoCSOSN(const QString& csosn, bool mei) {
    THabilitacaoCSOSN h;
    h.Credito = Em(csosn, {"101", "201"}) && !mei;
    h.ICMS = Em(csosn, {"900"});
    h.ST = Em(csosn, {"201", "202", "900"});
    return h;
}

bool HabilitacaoIPI(const QString& situacao) {
    return Em(situacao, {"00", "49", "50", "99"});
}

bool IPILimpaBaseAliquota(const QString& situacao) {
    // Numero would turn an empty code into -1 and clear nothing, so it is answered first.
    if (situacao.trimmed().isEmpty())
        return true;
    const int n = Numero(situacao);
    return (n >= 1 && n <= 4) || (n >= 51 && n <= 55);
}

bool HabilitacaoPISCOFINS(const QString& situacao) {
    return Em(situacao, {"01", "02", "50", "99"});
}

bool PISCOFINSLimpaBaseAliquota(const QString& situacao) {
    const int n = Numero(situacao);
    return n == 4 || (n >= 6 && n <= 9);
}

bool NaturezaReceitaObrigatoria(const QString& situacao) {
    const int n = Numero(situacao);
    return n >= 2 && n <= 6;
}

}  // namespace invoicing
