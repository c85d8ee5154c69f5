#include "tools/sped/efdcontrib/core/bloco_m.h"

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

namespace {

const LayoutRegistro<TRegistroM350>& LayoutM350() {
    using C = CamposEpc<TRegistroM350>;
    using R = TRegistroM350;
    static const LayoutRegistro<R> l{
        QStringLiteral("M350"),
        {C::N("VL_TOT_FOL", &R::VL_TOT_FOL), C::N("VL_EXC_BC", &R::VL_EXC_BC),
         C::N("VL_TOT_BC", &R::VL_TOT_BC), C::N("ALIQ_PIS_FOL", &R::ALIQ_PIS_FOL),
         C::N("VL_TOT_CONT_FOL", &R::VL_TOT_CONT_FOL)}};
    return l;
}

// The CST field of a record of either half: CST_PIS or CST_COFINS.
template <class R>
typename CamposEpc<R>::Campo CampoCst() {
    using C = CamposEpc<R>;
    if constexpr (requires { &R::CST_PIS; }) {
        return C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto);
    } else {
        return C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto);
    }
}

// A field named as its member.
#define BO_EPC_CAMPO(Tipo, Membro, ...) C::Tipo(#Membro, &R::Membro __VA_OPT__(, ) __VA_ARGS__)

// The field tables of one half's records whose field names carry the tax. From layout version
// 005 the contribution (M210, M610) has the adjustments of the base (15 fields, else 12).
#define BO_EPC_LAYOUTS_METADE_M(Metade, T, TipoCst, cstPadrao, VL_CRED_DIF_, P, Co, D, Rc)         \
    const LayoutRegistro<TRegistroM##P##00>& LayoutM##P##00() {                                    \
        using C = CamposEpc<TRegistroM##P##00>;                                                    \
        using R = TRegistroM##P##00;                                                               \
        static const LayoutRegistro<R> l{                                                          \
            QStringLiteral("M" #P "00"),                                                           \
            {BO_EPC_CAMPO(Texto, COD_CRED), BO_EPC_CAMPO(CodigoTabela, IND_CRED_ORI),              \
             BO_EPC_CAMPO(VN, VL_BC_##T), BO_EPC_CAMPO(V, ALIQ_##T, 4),                            \
             BO_EPC_CAMPO(VN, QUANT_BC_##T), BO_EPC_CAMPO(V, ALIQ_##T##_QUANT, 4),                 \
             BO_EPC_CAMPO(N, VL_CRED), BO_EPC_CAMPO(N, VL_AJUS_ACRES),                             \
             BO_EPC_CAMPO(N, VL_AJUS_REDUC), BO_EPC_CAMPO(N, VL_CRED_DIF_),                        \
             BO_EPC_CAMPO(N, VL_CRED_DISP), BO_EPC_CAMPO(CodigoTabela, IND_DESC_CRED),             \
             BO_EPC_CAMPO(VN, VL_CRED_DESC), BO_EPC_CAMPO(N, SLD_CRED)}};                          \
        return l;                                                                                  \
    }                                                                                              \
    const LayoutRegistro<TRegistroM##P##05>& LayoutM##P##05() {                                    \
        using C = CamposEpc<TRegistroM##P##05>;                                                    \
        using R = TRegistroM##P##05;                                                               \
        static const LayoutRegistro<R> l{                                                          \
            QStringLiteral("M" #P "05"),                                                           \
            {C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto), CampoCst<R>(),        \
             BO_EPC_CAMPO(VN, VL_BC_##T##_TOT), BO_EPC_CAMPO(VN, VL_BC_##T##_CUM),                 \
             BO_EPC_CAMPO(VN, VL_BC_##T##_NC), BO_EPC_CAMPO(VN, VL_BC_##T),                        \
             BO_EPC_CAMPO(V, QUANT_BC_##T##_TOT, 3), BO_EPC_CAMPO(V, QUANT_BC_##T, 3),             \
             BO_EPC_CAMPO(Texto, DESC_CRED)}};                                                     \
        return l;                                                                                  \
    }                                                                                              \
    const LayoutRegistro<TRegistroM##Co##10>& LayoutM##Co##10(bool comAjustesDaBase) {             \
        using C = CamposEpc<TRegistroM##Co##10>;                                                   \
        using R = TRegistroM##Co##10;                                                              \
        static const auto montar = [](bool ajustes) {                                              \
            LayoutRegistro<R> l{QStringLiteral("M" #Co "10"),                                      \
                                {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),           \
                                 BO_EPC_CAMPO(N, VL_REC_BRT), BO_EPC_CAMPO(N, VL_BC_CONT)}};       \
            if (ajustes) {                                                                         \
                for (auto&& c :                                                                    \
                     {BO_EPC_CAMPO(N, VL_AJUS_ACRES_BC_##T),                                       \
                      BO_EPC_CAMPO(N, VL_AJUS_REDUC_BC_##T), BO_EPC_CAMPO(N, VL_BC_CONT_AJUS)}) {  \
                    l.campos.push_back(c);                                                         \
                }                                                                                  \
            }                                                                                      \
            for (auto&& c : {BO_EPC_CAMPO(V, ALIQ_##T, 4), BO_EPC_CAMPO(V, QUANT_BC_##T, 3),       \
                             BO_EPC_CAMPO(V, ALIQ_##T##_QUANT, 4), BO_EPC_CAMPO(N, VL_CONT_APUR),  \
                             BO_EPC_CAMPO(N, VL_AJUS_ACRES), BO_EPC_CAMPO(N, VL_AJUS_REDUC),       \
                             BO_EPC_CAMPO(VN, VL_CONT_DIFER), BO_EPC_CAMPO(VN, VL_CONT_DIFER_ANT), \
                             BO_EPC_CAMPO(N, VL_CONT_PER)}) {                                      \
                l.campos.push_back(c);                                                             \
            }                                                                                      \
            return l;                                                                              \
        };                                                                                         \
        static const LayoutRegistro<R> curto = montar(false);                                      \
        static const LayoutRegistro<R> longo = montar(true);                                       \
        return comAjustesDaBase ? longo : curto;                                                   \
    }

BO_EPC_METADES_BLOCO_M(BO_EPC_LAYOUTS_METADE_M)
#undef BO_EPC_LAYOUTS_METADE_M
#undef BO_EPC_CAMPO

// The records whose fields are the same in both halves (M110 and M220 with their COFINS twins
// M510 and M620, and so on): one field table for either record type.

template <class R>
const LayoutRegistro<R>& LayoutAjuste(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::CodigoTabela("IND_AJ", &R::IND_AJ), C::N("VL_AJ", &R::VL_AJ),
         C::CodigoTabela("COD_AJ", &R::COD_AJ), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("DESCR_AJ", &R::DESCR_AJ), C::Data("DT_REF", &R::DT_REF)}};
    return l;
}

// M115, M225, M515, M625.
template <class R>
const LayoutRegistro<R>& LayoutDetalheAjuste(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::N("DET_VALOR_AJ", &R::DET_VALOR_AJ), CampoCst<R>(),
         C::N("DET_BC_CRED", &R::DET_BC_CRED), C::N("DET_ALIQ", &R::DET_ALIQ),
         C::Data("DT_OPER_AJ", &R::DT_OPER_AJ), C::Texto("DESC_AJ", &R::DESC_AJ),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutTotalContribuicao(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::N("VL_TOT_CONT_NC_PER", &R::VL_TOT_CONT_NC_PER),
         C::N("VL_TOT_CRED_DESC", &R::VL_TOT_CRED_DESC),
         C::N("VL_TOT_CRED_DESC_ANT", &R::VL_TOT_CRED_DESC_ANT),
         C::N("VL_TOT_CONT_NC_DEV", &R::VL_TOT_CONT_NC_DEV), C::N("VL_RET_NC", &R::VL_RET_NC),
         C::N("VL_OUT_DED_NC", &R::VL_OUT_DED_NC), C::N("VL_CONT_NC_REC", &R::VL_CONT_NC_REC),
         C::N("VL_TOT_CONT_CUM_PER", &R::VL_TOT_CONT_CUM_PER), C::N("VL_RET_CUM", &R::VL_RET_CUM),
         C::N("VL_OUT_DED_CUM", &R::VL_OUT_DED_CUM), C::N("VL_CONT_CUM_REC", &R::VL_CONT_CUM_REC),
         C::N("VL_TOT_CONT_REC", &R::VL_TOT_CONT_REC)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutDebito(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("NUM_CAMPO", &R::NUM_CAMPO, 2), C::Texto("COD_REC", &R::COD_REC, 6),
         C::N("VL_DEBITO", &R::VL_DEBITO)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutCooperativa(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Codigo("IND_TIP_COOP", &R::IND_TIP_COOP, &IndTipCoopParaTexto),
         C::N("VL_BC_CONT_ANT_EXC_COOP", &R::VL_BC_CONT_ANT_EXC_COOP),
         C::N("VL_EXC_COOP_GER", &R::VL_EXC_COOP_GER), C::N("VL_EXC_ESP_COOP", &R::VL_EXC_ESP_COOP),
         C::N("VL_BC_CONT", &R::VL_BC_CONT)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutAjusteBase(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::CodigoTabela("IND_AJ_BC", &R::IND_AJ_BC), C::N("VL_AJ_BC", &R::VL_AJ_BC),
         C::Codigo("COD_AJ_BC", &R::COD_AJ_BC, &TabCodAjBaseCalcContribParaTexto),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("DESCR_AJ_BC", &R::DESCR_AJ_BC),
         C::Data("DT_REF", &R::DT_REF), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("CNPJ", &R::CNPJ), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutDiferimento(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("CNPJ", &R::CNPJ), C::N("VL_VEND", &R::VL_VEND),
         C::N("VL_NAO_RECEB", &R::VL_NAO_RECEB), C::N("VL_CONT_DIF", &R::VL_CONT_DIF),
         C::N("VL_CRED_DIF", &R::VL_CRED_DIF), C::Texto("COD_CRED", &R::COD_CRED)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutDiferidoAnterior(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Codigo("COD_CONT", &R::COD_CONT, &CodContParaTexto),
         C::N("VL_CONT_APUR_DIFER", &R::VL_CONT_APUR_DIFER),
         C::CodigoTabela("NAT_CRED_DESC", &R::NAT_CRED_DESC),
         C::N("VL_CRED_DESC_DIFER", &R::VL_CRED_DESC_DIFER),
         C::N("VL_CONT_DIFER_ANT", &R::VL_CONT_DIFER_ANT), C::Texto("PER_APUR", &R::PER_APUR),
         C::Data("DT_RECEB", &R::DT_RECEB)}};
    return l;
}

// M400, M800.
template <class R>
const LayoutRegistro<R>& LayoutReceitas(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {CampoCst<R>(), C::N("VL_TOT_REC", &R::VL_TOT_REC), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

template <class R>
const LayoutRegistro<R>& LayoutReceitaDetalhe(const R&, const char* codigo) {
    using C = CamposEpc<R>;
    static const LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("NAT_REC", &R::NAT_REC), C::N("VL_REC", &R::VL_REC),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("DESC_COMPL", &R::DESC_COMPL)}};
    return l;
}

// What differs between the PIS/Pasep half (M100 to M410) and the COFINS half (M500 to M810),
// which are written alike: each row gives the PIS record's place in the tree, then its COFINS
// twin's, and the two record codes where the field table is shared.
template <class P, class C>
struct Gemeos {
    P pis;
    C cofins;
    const char* codigoPis = nullptr;
    const char* codigoCofins = nullptr;
};
template <class P, class C>
constexpr Gemeos<P, C> Par(P pis, C cofins, const char* codigoPis = nullptr,
                           const char* codigoCofins = nullptr) {
    return {pis, cofins, codigoPis, codigoCofins};
}

// 0: the PIS/Pasep half; 1: the COFINS half.
template <int Metade, class P, class C>
constexpr auto De(const Gemeos<P, C>& g) {
    if constexpr (Metade == 0) {
        return g.pis;
    } else {
        return g.cofins;
    }
}
template <int Metade, class P, class C>
constexpr const char* Codigo(const Gemeos<P, C>& g) {
    return Metade == 0 ? g.codigoPis : g.codigoCofins;
}

using M001 = TRegistroM001;
constexpr auto kCreditos = Par(&M001::RegistroM100, &M001::RegistroM500);
constexpr auto kLayoutsCredito = Par(&LayoutM100, &LayoutM500);
constexpr auto kBasesCredito = Par(&TRegistroM100::RegistroM105, &TRegistroM500::RegistroM505);
constexpr auto kLayoutsBaseCredito = Par(&LayoutM105, &LayoutM505);
constexpr auto kAjustesCredito =
    Par(&TRegistroM100::RegistroM110, &TRegistroM500::RegistroM510, "M110", "M510");
constexpr auto kDetalhesAjusteCredito =
    Par(&TRegistroM110::RegistroM115, &TRegistroM510::RegistroM515, "M115", "M515");
constexpr auto kContribuicao = Par(&M001::RegistroM200, &M001::RegistroM600, "M200", "M600");
constexpr auto kDebitos =
    Par(&TRegistroM200::RegistroM205, &TRegistroM600::RegistroM605, "M205", "M605");
constexpr auto kContribuicoes = Par(&TRegistroM200::RegistroM210, &TRegistroM600::RegistroM610);
constexpr auto kLayoutsContribuicao = Par(&LayoutM210, &LayoutM610);
constexpr auto kCooperativa =
    Par(&TRegistroM210::RegistroM211, &TRegistroM610::RegistroM611, "M211", "M611");
constexpr auto kAjustesBase =
    Par(&TRegistroM210::RegistroM215, &TRegistroM610::RegistroM615, "M215", "M615");
constexpr auto kAjustes =
    Par(&TRegistroM210::RegistroM220, &TRegistroM610::RegistroM620, "M220", "M620");
constexpr auto kDetalhesAjuste =
    Par(&TRegistroM220::RegistroM225, &TRegistroM620::RegistroM625, "M225", "M625");
constexpr auto kDiferimentos =
    Par(&TRegistroM210::RegistroM230, &TRegistroM610::RegistroM630, "M230", "M630");
constexpr auto kDiferidosAnteriores = Par(&M001::RegistroM300, &M001::RegistroM700, "M300", "M700");
constexpr auto kReceitas = Par(&M001::RegistroM400, &M001::RegistroM800, "M400", "M800");
constexpr auto kDetalhesReceita =
    Par(&TRegistroM400::RegistroM410, &TRegistroM800::RegistroM810, "M410", "M810");

}  // namespace

void TBloco_M::CriaRegistrosDoBloco() {
    m001_ = std::make_unique<TRegistroM001>();
    UsaAbertura(m001_.get());
}

template <class Lista>
auto& TBloco_M::Ultimo(Lista& lista, const char* filho, const char* pai) const {
    auto* r = lista.Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

// A new record appended to a list.
template <class Lista>
auto* Novo(Lista& lista) {
    return lista.New();
}

// One half's record-creating operations under the last parent (raising when it is missing)
// and its look-up of the revenues not subject to the contribution. (A number pasted before a
// dot would read as one number, hence the brackets.)
#define BO_EPC_OPERACOES_METADE_M(Metade, T, TipoCst, cstPadrao, VL_CRED_DIF_, P, C, D, R)         \
    TRegistroM##P##05 * TBloco_M::RegistroM##P##05New() {                                          \
        return Novo(Ultimo(m001_->RegistroM##P##00, "M" #P "05", "M" #P "00").RegistroM##P##05);   \
    }                                                                                              \
    TRegistroM##P##10 * TBloco_M::RegistroM##P##10New() {                                          \
        return Novo(Ultimo(m001_->RegistroM##P##00, "M" #P "10", "M" #P "00").RegistroM##P##10);   \
    }                                                                                              \
    TRegistroM##P##15 * TBloco_M::RegistroM##P##15New() {                                          \
        auto& credito = Ultimo(m001_->RegistroM##P##00, "M" #P "15", "M" #P "10");                 \
        return Novo(Ultimo(credito.RegistroM##P##10, "M" #P "15", "M" #P "10").RegistroM##P##15);  \
    }                                                                                              \
    TRegistroM##C##11 * TBloco_M::RegistroM##C##11New() {                                          \
        return &Ultimo((m001_->RegistroM##C##00).RegistroM##C##10, "M" #C "11", "M" #C "10")       \
                    .RegistroM##C##11;                                                             \
    }                                                                                              \
    TRegistroM##C##15 * TBloco_M::RegistroM##C##15New() {                                          \
        return Novo(Ultimo((m001_->RegistroM##C##00).RegistroM##C##10, "M" #C "15", "M" #C "10")   \
                        .RegistroM##C##15);                                                        \
    }                                                                                              \
    TRegistroM##C##20 * TBloco_M::RegistroM##C##20New() {                                          \
        return Novo(Ultimo((m001_->RegistroM##C##00).RegistroM##C##10, "M" #C "20", "M" #C "10")   \
                        .RegistroM##C##20);                                                        \
    }                                                                                              \
    TRegistroM##C##25 * TBloco_M::RegistroM##C##25New() {                                          \
        auto& contribuicao =                                                                       \
            Ultimo((m001_->RegistroM##C##00).RegistroM##C##10, "M" #C "25", "M" #C "20");          \
        return Novo(                                                                               \
            Ultimo(contribuicao.RegistroM##C##20, "M" #C "25", "M" #C "20").RegistroM##C##25);     \
    }                                                                                              \
    TRegistroM##C##30 * TBloco_M::RegistroM##C##30New() {                                          \
        return Novo(Ultimo((m001_->RegistroM##C##00).RegistroM##C##10, "M" #C "30", "M" #C "10")   \
                        .RegistroM##C##30);                                                        \
    }                                                                                              \
    TRegistroM##R##10 * TBloco_M::RegistroM##R##10New() {                                          \
        return Novo(Ultimo(m001_->RegistroM##R##00, "M" #R "10", "M" #R "00").RegistroM##R##10);   \
    }                                                                                              \
    TRegistroM##R##00 * TRegistroM001::LocalizaRegistroM##R##00(                                   \
                            TipoCst ACST_##T, const QString& ACOD_CTA, const QString& ADESC_COMPL) \
                            const {                                                                \
        return PrimeiroRegistro(RegistroM##R##00, [&](const TRegistroM##R##00 & r) {               \
            return r.CST_##T == ACST_##T && r.COD_CTA == ACOD_CTA && r.DESC_COMPL == ADESC_COMPL;  \
        });                                                                                        \
    }

BO_EPC_METADES_BLOCO_M(BO_EPC_OPERACOES_METADE_M)
#undef BO_EPC_OPERACOES_METADE_M

template <int Metade>
void TBloco_M::WriteApuracao(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase) {
    const auto linha = [this](const auto& layout, const auto& r) {
        Linha(MontaLinha(*this, layout, r));
    };
    for (const auto& credito : m001.*De<Metade>(kCreditos)) {
        linha(De<Metade>(kLayoutsCredito)(), *credito);
        for (const auto& x : (*credito).*De<Metade>(kBasesCredito)) {
            linha(De<Metade>(kLayoutsBaseCredito)(), *x);
        }
        for (const auto& ajuste : (*credito).*De<Metade>(kAjustesCredito)) {
            linha(LayoutAjuste(*ajuste, Codigo<Metade>(kAjustesCredito)), *ajuste);
            for (const auto& x : (*ajuste).*De<Metade>(kDetalhesAjusteCredito)) {
                linha(LayoutDetalheAjuste(*x, Codigo<Metade>(kDetalhesAjusteCredito)), *x);
            }
        }
    }
    auto& total = m001.*De<Metade>(kContribuicao);
    linha(LayoutTotalContribuicao(total, Codigo<Metade>(kContribuicao)), total);
    for (const auto& x : total.*De<Metade>(kDebitos)) {
        linha(LayoutDebito(*x, Codigo<Metade>(kDebitos)), *x);
    }
    for (const auto& contribuicao : total.*De<Metade>(kContribuicoes)) {
        linha(De<Metade>(kLayoutsContribuicao)(ajustesDaBase), *contribuicao);
        if (cooperativa) {
            const auto& coop = (*contribuicao).*De<Metade>(kCooperativa);
            linha(LayoutCooperativa(coop, Codigo<Metade>(kCooperativa)), coop);
        }
        for (const auto& x : (*contribuicao).*De<Metade>(kAjustesBase)) {
            linha(LayoutAjusteBase(*x, Codigo<Metade>(kAjustesBase)), *x);
        }
        for (const auto& ajuste : (*contribuicao).*De<Metade>(kAjustes)) {
            linha(LayoutAjuste(*ajuste, Codigo<Metade>(kAjustes)), *ajuste);
            for (const auto& x : (*ajuste).*De<Metade>(kDetalhesAjuste)) {
                linha(LayoutDetalheAjuste(*x, Codigo<Metade>(kDetalhesAjuste)), *x);
            }
        }
        for (const auto& x : (*contribuicao).*De<Metade>(kDiferimentos)) {
            linha(LayoutDiferimento(*x, Codigo<Metade>(kDiferimentos)), *x);
        }
    }
    for (const auto& x : m001.*De<Metade>(kDiferidosAnteriores)) {
        linha(LayoutDiferidoAnterior(*x, Codigo<Metade>(kDiferidosAnteriores)), *x);
    }
}

template <int Metade>
void TBloco_M::WriteReceitas(TRegistroM001& m001) {
    for (const auto& receita : m001.*De<Metade>(kReceitas)) {
        Linha(MontaLinha(*this, LayoutReceitas(*receita, Codigo<Metade>(kReceitas)), *receita));
        for (const auto& x : (*receita).*De<Metade>(kDetalhesReceita)) {
            Linha(
                MontaLinha(*this, LayoutReceitaDetalhe(*x, Codigo<Metade>(kDetalhesReceita)), *x));
        }
    }
}

void TBloco_M::WriteRegistros() {
    TRegistroM001& m001 = *m001_;
    const TBloco_0* b0 = Bloco_0();
    const bool cooperativa = b0 && b0->Registro0000().IND_NAT_PJ == indNatPJSocCooperativa;
    const bool ajustesDaBase = !b0 || b0->Registro0000().COD_VER >= vlVersao310;
    WriteApuracao<0>(m001, cooperativa, ajustesDaBase);
    // The payroll contribution only when there is a payroll.
    if (m001.RegistroM350.VL_TOT_FOL > Currency()) {
        Linha(MontaLinha(*this, LayoutM350(), m001.RegistroM350));
    }
    WriteReceitas<0>(m001);
    WriteApuracao<1>(m001, cooperativa, ajustesDaBase);
    WriteReceitas<1>(m001);
}

QList<QPair<QString, int>> TBloco_M::Contagens() const {
    static const char* const tipos[] = {
        "M100", "M105", "M110", "M115", "M200", "M205", "M210", "M211", "M215", "M220", "M225",
        "M230", "M300", "M350", "M400", "M410", "M500", "M505", "M510", "M515", "M600", "M605",
        "M610", "M611", "M615", "M620", "M625", "M630", "M700", "M800", "M810"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
