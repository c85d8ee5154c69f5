/*
 * Writes block B as text, using one layout per record type that lists the fields in line order and
 * how to read them from the record. The layouts are function statics, built on the first call and
 * shared afterwards. WriteRegistroB001 writes the opening line, goes on only for DF with data
 * present, and sends the lists through EscreveLista with a layout, a counter and a callback for
 * the children. WriteRegistroB990 closes the block and so comes after it. Child records attach to
 * the last parent added, which must exist by then.
 */
#include "tools/sped/efd/core/bloco_b.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;

namespace {

// B025 and B035 share their fields.
const LayoutRegistro<TRegistroB025>& LayoutDetalheServico(const char* codigo) {
    using C = Campos<TRegistroB025>;
    // The field list is stated once and takes just the record name as a parameter, so a change
    // here reaches B025 and B035 together.
    const auto montar = [](const char* reg) {
        return LayoutRegistro<TRegistroB025>{
            QString::fromLatin1(reg),
            {C::Numero("VL_CONT_P", &TRegistroB025::VL_CONT_P),
             C::Numero("VL_BC_ISS_P", &TRegistroB025::VL_BC_ISS_P),
             C::Numero("ALIQ_ISS", &TRegistroB025::ALIQ_ISS),
             C::Numero("VL_ISS_P", &TRegistroB025::VL_ISS_P),
             C::Numero("VL_ISNT_ISS_P", &TRegistroB025::VL_ISNT_ISS_P),
             C::Texto("COD_SERV", &TRegistroB025::COD_SERV)}};
    };
    static const LayoutRegistro<TRegistroB025> b025 = montar("B025");
    static const LayoutRegistro<TRegistroB025> b035 = montar("B035");
    // Every code other than B025 gets the B035 layout, so a third record type cannot reuse this
    // function without a branch of its own.
    return QLatin1String(codigo) == QLatin1String("B025") ? b025 : b035;
}

const LayoutRegistro<TRegistroB020>& LayoutB020() {
    using C = Campos<TRegistroB020>;
    using R = TRegistroB020;
    // The order in the braces is the order of the fields in the line, so a new field has to go in
    // at its place. COD_SIT needs a lambda because its value must be converted to text first.
    static const LayoutRegistro<R> l{
        QStringLiteral("B020"),
        {C::Inteiro("IND_OPER", &R::IND_OPER),
         C::Inteiro("IND_EMIT", &R::IND_EMIT),
         C::Texto("COD_PART", &R::COD_PART),
         C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
         C::Texto("SER", &R::SER),
         C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("CHV_NFE", &R::CHV_NFE),
         C::Data("DT_DOC", &R::DT_DOC),
         C::Texto("COD_MUN_SERV", &R::COD_MUN_SERV),
         C::Numero("VL_CONT", &R::VL_CONT),
         C::Numero("VL_MAT_TERC", &R::VL_MAT_TERC),
         C::Numero("VL_SUB", &R::VL_SUB),
         C::Numero("VL_ISNT_ISS", &R::VL_ISNT_ISS),
         C::Numero("VL_DED_BC", &R::VL_DED_BC),
         C::Numero("VL_BC_ISS", &R::VL_BC_ISS),
         C::Numero("VL_BC_ISS_RT", &R::VL_BC_ISS_RT),
         C::Numero("VL_ISS_RT", &R::VL_ISS_RT),
         C::Numero("VL_ISS", &R::VL_ISS),
         C::Texto("COD_INF_OBS", &R::COD_INF_OBS)}};
    return l;
}

// The values of a consolidated document are empty when zero; the cancelled quantity is not.
const LayoutRegistro<TRegistroB030>& LayoutB030() {
    using C = Campos<TRegistroB030>;
    using R = TRegistroB030;
    // The true at the end of the four amounts is what blanks a zero; QTD_CANC goes without it and
    // prints its zero.
    static const LayoutRegistro<R> l{
        QStringLiteral("B030"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI), C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN),
         C::Data("DT_DOC", &R::DT_DOC), C::Numero("QTD_CANC", &R::QTD_CANC),
         C::Numero("VL_CONT", &R::VL_CONT, 2, true),
         C::Numero("VL_ISNT_ISS", &R::VL_ISNT_ISS, 2, true),
         C::Numero("VL_BC_ISS", &R::VL_BC_ISS, 2, true), C::Numero("VL_ISS", &R::VL_ISS, 2, true),
         C::Texto("COD_INF_OBS", &R::COD_INF_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroB350>& LayoutB350() {
    using C = Campos<TRegistroB350>;
    using R = TRegistroB350;
    // Unlike in B025 and B420, COD_SERV takes a third argument here; keep it in mind when copying
    // fields between layouts.
    static const LayoutRegistro<R> l{
        QStringLiteral("B350"),
        {C::Texto("COD_CTD", &R::COD_CTD), C::Texto("CTA_ISS", &R::CTA_ISS),
         C::Texto("CTA_COSIF", &R::CTA_COSIF, 8), C::Numero("QTD_OCOR", &R::QTD_OCOR),
         C::Texto("COD_SERV", &R::COD_SERV, 4), C::Numero("VL_CONT", &R::VL_CONT),
         C::Numero("VL_BC_ISS", &R::VL_BC_ISS), C::Numero("ALIQ_ISS", &R::ALIQ_ISS),
         C::Numero("VL_ISS", &R::VL_ISS), C::Texto("COD_INF_OBS", &R::COD_INF_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroB420>& LayoutB420() {
    using C = Campos<TRegistroB420>;
    using R = TRegistroB420;
    static const LayoutRegistro<R> l{
        QStringLiteral("B420"),
        {C::Numero("VL_CONT", &R::VL_CONT), C::Numero("VL_BC_ISS", &R::VL_BC_ISS),
         C::Numero("ALIQ_ISS", &R::ALIQ_ISS), C::Numero("VL_ISNT_ISS", &R::VL_ISNT_ISS),
         C::Numero("VL_ISS", &R::VL_ISS), C::Texto("COD_SERV", &R::COD_SERV)}};
    return l;
}

const LayoutRegistro<TRegistroB440>& LayoutB440() {
    using C = Campos<TRegistroB440>;
    using R = TRegistroB440;
    // IND_OPER becomes text through IndOperParaTexto, while B020 writes its field of the same name
    // as an integer.
    static const LayoutRegistro<R> l{
        QStringLiteral("B440"),
        {C::Texto("IND_OPER", [](const R& r) { return IndOperParaTexto(r.IND_OPER); }),
         C::Texto("COD_PART", &R::COD_PART), C::Numero("VL_CONT_RT", &R::VL_CONT_RT),
         C::Numero("VL_BC_ISS_RT", &R::VL_BC_ISS_RT), C::Numero("VL_ISS_RT", &R::VL_ISS_RT)}};
    return l;
}

const LayoutRegistro<TRegistroB460>& LayoutB460() {
    using C = Campos<TRegistroB460>;
    using R = TRegistroB460;
    // The lambdas capture nothing and get the record at the time of writing, so one static layout
    // can serve any number of records and blocks.
    static const LayoutRegistro<R> l{
        QStringLiteral("B460"),
        {C::Texto("IND_DED", [](const R& r) { return IndicadorDeducaoParaTexto(r.IND_DED); }),
         C::Numero("VL_DED", &R::VL_DED), C::Texto("NUM_PROC", &R::NUM_PROC),
         C::Texto("IND_PROC", [](const R& r) { return IndicadorProcessoParaTexto(r.IND_PROC); }),
         C::Texto("PROC", &R::PROC), C::Texto("COD_INF_OBS", &R::COD_INF_OBS),
         C::Texto("IND_OBR", [](const R& r) { return IndicadorObrigacaoParaTexto(r.IND_OBR); })}};
    return l;
}

const LayoutRegistro<TRegistroB470>& LayoutB470() {
    using C = Campos<TRegistroB470>;
    using R = TRegistroB470;
    // VL_ISS comes before VL_ISS_RT here, while B020 lists the two the other way round. The fields
    // share one form, so a swapped pair would still compile and put the amounts in the wrong
    // columns.
    static const LayoutRegistro<R> l{
        QStringLiteral("B470"),
        {C::Numero("VL_CONT", &R::VL_CONT), C::Numero("VL_MAT_TERC", &R::VL_MAT_TERC),
         C::Numero("VL_MAT_PROP", &R::VL_MAT_PROP), C::Numero("VL_SUB", &R::VL_SUB),
         C::Numero("VL_ISNT", &R::VL_ISNT), C::Numero("VL_DED_BC", &R::VL_DED_BC),
         C::Numero("VL_BC_ISS", &R::VL_BC_ISS), C::Numero("VL_BC_ISS_RT", &R::VL_BC_ISS_RT),
         C::Numero("VL_ISS", &R::VL_ISS), C::Numero("VL_ISS_RT", &R::VL_ISS_RT),
         C::Numero("VL_DED", &R::VL_DED), C::Numero("VL_ISS_REC", &R::VL_ISS_REC),
         C::Numero("VL_ISS_ST", &R::VL_ISS_ST), C::Numero("VL_ISS_REC_UNI", &R::VL_ISS_REC_UNI)}};
    return l;
}

const LayoutRegistro<TRegistroB500>& LayoutB500() {
    using C = Campos<TRegistroB500>;
    using R = TRegistroB500;
    static const LayoutRegistro<R> l{
        QStringLiteral("B500"),
        {C::Numero("VL_REC", &R::VL_REC), C::Numero("QTD_PROF", &R::QTD_PROF),
         C::Numero("VL_OR", &R::VL_OR)}};
    return l;
}

const LayoutRegistro<TRegistroB510>& LayoutB510() {
    using C = Campos<TRegistroB510>;
    using R = TRegistroB510;
    static const LayoutRegistro<R> l{
        QStringLiteral("B510"),
        {C::Texto("IND_PROF", &R::IND_PROF), C::Texto("IND_ESC", &R::IND_ESC),
         C::Texto("IND_SOC", &R::IND_SOC), C::Texto("CPF", &R::CPF), C::Texto("NOME", &R::NOME)}};
    return l;
}

}  // namespace

void TBloco_B::CriaRegistrosB() {
    // Replaces the whole tree, so pointers from earlier New calls must not be used after this.
    registroB001_ = std::make_unique<TRegistroB001>();
    registroB990_ = std::make_unique<TRegistroB990>();
// Runs over the list that also feeds Contagem, so a type added to it is both zeroed here and found
// by name there.
#define BO_EFD_ZERA_B(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_B_CONTADORES(BO_EFD_ZERA_B)
#undef BO_EFD_ZERA_B
}

int TBloco_B::Contagem(const QString& registro) const {
    // Maps a record name to a pointer to member and not to an address, so that one static table,
    // filled on the first call, serves all TBloco_B objects; *this then picks the counter.
    static const QHash<QString, int TBloco_B::*> contadores = [] {
        QHash<QString, int TBloco_B::*> h;
#define BO_EFD_MAPA_B(c) h.insert(QStringLiteral(#c), &TBloco_B::Registro##c##Count);
        BO_EFD_BLOCO_B_CONTADORES(BO_EFD_MAPA_B)
#undef BO_EFD_MAPA_B
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

TRegistroB025* TBloco_B::RegistroB025New() {
    // Attaches to the last B020, so the document is added first; with no B020, UltimoPai throws
    // before New runs.
    return UltimoPai(registroB001_->RegistroB020, "B025", "B020").RegistroB025.New();
}

TRegistroB035* TBloco_B::RegistroB035New() {
    return UltimoPai(registroB001_->RegistroB030, "B035", "B030").RegistroB035.New();
}

TRegistroB510* TBloco_B::RegistroB510New() {
    return UltimoPai(registroB001_->RegistroB500, "B510", "B500").RegistroB510.New();
}

void TBloco_B::WriteRegistroB001() {
    if (!registroB001_) {
        return;
    }
    // A count of zero means that nothing was written yet, so a further call does not add a second
    // opening line.
    if (registroB990_->QTD_LIN_B == 0) {
        EscreveLinhaAbertura();
    }
    TRegistroB001& b001 = *registroB001_;
    // Only the Federal District declares its ISS here; the exact code counts.
    if (UFContribuinte() != QLatin1String("DF")) {
        b001.IND_MOV = imSemDados;
        return;
    }
    if (b001.IND_MOV != imComDados) {
        return;
    }
    // The callback receives the parent just written, so its B025 lines follow directly beneath it;
    // semFilhos is passed where a type has no children.
    EscreveLista(b001.RegistroB020, LayoutB020(), RegistroB020Count,
                 [this](const TRegistroB020& r) {
                     EscreveLista(r.RegistroB025, LayoutDetalheServico("B025"), RegistroB025Count,
                                  semFilhos);
                 });
    // Emptied once written, so a second call repeats neither the B020 lines nor their B025
    // children, which go with their parents. The lists from B350 on keep their records.
    b001.RegistroB020.Clear();
    EscreveLista(b001.RegistroB030, LayoutB030(), RegistroB030Count,
                 [this](const TRegistroB030& r) {
                     EscreveLista(r.RegistroB035, LayoutDetalheServico("B035"), RegistroB035Count,
                                  semFilhos);
                 });
    b001.RegistroB030.Clear();
    EscreveLista(b001.RegistroB350, LayoutB350(), RegistroB350Count, semFilhos);
    EscreveLista(b001.RegistroB420, LayoutB420(), RegistroB420Count, semFilhos);
    EscreveLista(b001.RegistroB440, LayoutB440(), RegistroB440Count, semFilhos);
    EscreveLista(b001.RegistroB460, LayoutB460(), RegistroB460Count, semFilhos);
    EscreveLista(b001.RegistroB470, LayoutB470(), RegistroB470Count, semFilhos);
    EscreveLista(b001.RegistroB500, LayoutB500(), RegistroB500Count,
                 [this](const TRegistroB500& r) {
                     EscreveLista(r.RegistroB510, LayoutB510(), RegistroB510Count, semFilhos);
                 });
}

void TBloco_B::WriteRegistroB990() {
    if (registroB990_) {
        EscreveLinhaFechamento();
    }
}

}  // namespace tools::sped::efd
