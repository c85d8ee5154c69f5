/*
 * Writes the PIS/Pasep and COFINS assessment of block M from a tree whose root is m001_. Both
 * taxes have twin records under different numbers, so macros expand one definition per tax into
 * field tables, tree branches and New methods, and the writing templates take 0 or 1 and reach
 * their records through TMetadeM. WriteRegistros reads the nature of the entity and the layout
 * version from block 0, then writes the first tax, with the payroll record in the middle, and the
 * second. New methods for child records use the last parent created, so parents must come first.
 */
#include "tools/sped/efdcontrib/core/bloco_m.h"

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::CampoSped;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

namespace {

// The CST field of a record of either half: CST_PIS or CST_COFINS.
template <class R>
typename CamposEpc<R>::Campo CampoCst() {
    using C = CamposEpc<R>;
    // Decided at compile time from the members of R, so M115 gets CST_PIS and M515 gets
    // CST_COFINS. It has to stay if constexpr: the branch not taken names a member the type lacks
    // and would not compile.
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

// Expands to LayoutM100, LayoutM105 and LayoutM210 for PIS/Pasep and to LayoutM500, LayoutM505 and
// LayoutM610 for COFINS. BO_EPC_CAMPO is expanded here, not where the macro above is written, so
// it must still be defined at this point. M210 and M610 begin with three fixed fields, take the
// three base adjustments if asked for, and end with nine more: 3 + 9 = 12 or 3 + 3 + 9 = 15. Both
// forms are kept as separate static tables, so one program run can use either.
BO_EPC_METADES_BLOCO_M(BO_EPC_LAYOUTS_METADE_M)
#undef BO_EPC_LAYOUTS_METADE_M

// The fields of the records named alike in both halves (M110 and M220 with their COFINS twins
// M510 and M620, and so on) and of the payroll's M350, by the family a record's first field
// tells.
// clang-format off
template <class R>
std::vector<CampoSped<R>> CamposComuns() {
    using C = CamposEpc<R>;
    // The first branch whose member exists in R decides the layout, at compile time. The member
    // tested must therefore belong to one family alone: giving a record a member with a name
    // tested earlier in the chain would move it to that other branch. The order inside the braces
    // is the order of the fields in the line.
    if constexpr (requires { &R::IND_AJ; }) {  // M110, M220, M510, M620
        return {BO_EPC_CAMPO(CodigoTabela, IND_AJ), BO_EPC_CAMPO(N, VL_AJ),
                BO_EPC_CAMPO(CodigoTabela, COD_AJ), BO_EPC_CAMPO(Texto, NUM_DOC),
                BO_EPC_CAMPO(Texto, DESCR_AJ), BO_EPC_CAMPO(Data, DT_REF)};
    } else if constexpr (requires { &R::DET_VALOR_AJ; }) {  // M115, M225, M515, M625
        // CampoCst supplies the one field whose name differs between the taxes, so a single list
        // serves M115 and M515 alike.
        return {BO_EPC_CAMPO(N, DET_VALOR_AJ), CampoCst<R>(), BO_EPC_CAMPO(N, DET_BC_CRED),
                BO_EPC_CAMPO(N, DET_ALIQ), BO_EPC_CAMPO(Data, DT_OPER_AJ),
                BO_EPC_CAMPO(Texto, DESC_AJ), BO_EPC_CAMPO(Texto, COD_CTA),
                BO_EPC_CAMPO(Texto, INFO_COMPL)};
    } else if constexpr (requires { &R::VL_TOT_CONT_NC_PER; }) {  // M200, M600
        // Seven amounts of the non-cumulative regime, four of the cumulative one and the overall
        // total, 12 fields in all. Nothing is added up here: the totals go out as the caller
        // stored them.
        return {BO_EPC_CAMPO(N, VL_TOT_CONT_NC_PER), BO_EPC_CAMPO(N, VL_TOT_CRED_DESC),
                BO_EPC_CAMPO(N, VL_TOT_CRED_DESC_ANT), BO_EPC_CAMPO(N, VL_TOT_CONT_NC_DEV),
                BO_EPC_CAMPO(N, VL_RET_NC), BO_EPC_CAMPO(N, VL_OUT_DED_NC),
                BO_EPC_CAMPO(N, VL_CONT_NC_REC), BO_EPC_CAMPO(N, VL_TOT_CONT_CUM_PER),
                BO_EPC_CAMPO(N, VL_RET_CUM), BO_EPC_CAMPO(N, VL_OUT_DED_CUM),
                BO_EPC_CAMPO(N, VL_CONT_CUM_REC), BO_EPC_CAMPO(N, VL_TOT_CONT_REC)};
    } else if constexpr (requires { &R::NUM_CAMPO; }) {  // M205, M605
        // The numbers are the field widths, 2 for NUM_CAMPO and 6 for COD_REC.
        return {BO_EPC_CAMPO(Texto, NUM_CAMPO, 2), BO_EPC_CAMPO(Texto, COD_REC, 6),
                BO_EPC_CAMPO(N, VL_DEBITO)};
    } else if constexpr (requires { &R::IND_TIP_COOP; }) {  // M211, M611
        return {BO_EPC_CAMPO(Codigo, IND_TIP_COOP, &IndTipCoopParaTexto),
                BO_EPC_CAMPO(N, VL_BC_CONT_ANT_EXC_COOP), BO_EPC_CAMPO(N, VL_EXC_COOP_GER),
                BO_EPC_CAMPO(N, VL_EXC_ESP_COOP), BO_EPC_CAMPO(N, VL_BC_CONT)};
    } else if constexpr (requires { &R::IND_AJ_BC; }) {  // M215, M615
        // IND_AJ_BC is a different member from the IND_AJ tested first, so these records don't
        // fall into that branch. COD_AJ_BC needs its own conversion function, while the indicator
        // goes through CodigoTabela.
        return {BO_EPC_CAMPO(CodigoTabela, IND_AJ_BC), BO_EPC_CAMPO(N, VL_AJ_BC),
                BO_EPC_CAMPO(Codigo, COD_AJ_BC, &TabCodAjBaseCalcContribParaTexto),
                BO_EPC_CAMPO(Texto, NUM_DOC), BO_EPC_CAMPO(Texto, DESCR_AJ_BC),
                BO_EPC_CAMPO(Data, DT_REF), BO_EPC_CAMPO(Texto, COD_CTA), BO_EPC_CAMPO(Texto, CNPJ),
                BO_EPC_CAMPO(Texto, INFO_COMPL)};
    } else if constexpr (requires { &R::VL_NAO_RECEB; }) {  // M230, M630
        // The test uses the third field, because the first, CNPJ, is also a member of M215 and
        // M615 and would not tell the families apart.
        return {BO_EPC_CAMPO(Texto, CNPJ), BO_EPC_CAMPO(N, VL_VEND), BO_EPC_CAMPO(N, VL_NAO_RECEB),
                BO_EPC_CAMPO(N, VL_CONT_DIF), BO_EPC_CAMPO(N, VL_CRED_DIF),
                BO_EPC_CAMPO(Texto, COD_CRED)};
    } else if constexpr (requires { &R::VL_CONT_APUR_DIFER; }) {  // M300, M700
        return {BO_EPC_CAMPO(Codigo, COD_CONT, &CodContParaTexto),
                BO_EPC_CAMPO(N, VL_CONT_APUR_DIFER), BO_EPC_CAMPO(CodigoTabela, NAT_CRED_DESC),
                BO_EPC_CAMPO(N, VL_CRED_DESC_DIFER), BO_EPC_CAMPO(N, VL_CONT_DIFER_ANT),
                BO_EPC_CAMPO(Texto, PER_APUR), BO_EPC_CAMPO(Data, DT_RECEB)};
    } else if constexpr (requires { &R::VL_TOT_REC; }) {  // M400, M800
        // The first field is CST_PIS in one half and CST_COFINS in the other, so the test uses
        // VL_TOT_REC, which both halves share.
        return {CampoCst<R>(), BO_EPC_CAMPO(N, VL_TOT_REC), BO_EPC_CAMPO(Texto, COD_CTA),
                BO_EPC_CAMPO(Texto, DESC_COMPL)};
    } else if constexpr (requires { &R::VL_TOT_FOL; }) {  // M350, PIS/Pasep only
        // The payroll record has no COFINS twin, so its rate member can name PIS directly.
        return {BO_EPC_CAMPO(N, VL_TOT_FOL), BO_EPC_CAMPO(N, VL_EXC_BC), BO_EPC_CAMPO(N, VL_TOT_BC),
                BO_EPC_CAMPO(N, ALIQ_PIS_FOL), BO_EPC_CAMPO(N, VL_TOT_CONT_FOL)};
    } else {  // M410, M810
        // The fallback tests nothing. A new record type that matches no branch above ends here,
        // and fails to compile unless it has all four of these members.
        return {BO_EPC_CAMPO(Texto, NAT_REC), BO_EPC_CAMPO(N, VL_REC), BO_EPC_CAMPO(Texto, COD_CTA),
                BO_EPC_CAMPO(Texto, DESC_COMPL)};
    }
}

// clang-format on
#undef BO_EPC_CAMPO

// Their field table under the record's code, built once for each record type.
template <class R>
const LayoutRegistro<R>& LayoutComum(const R&, const char* codigo) {
    // The static belongs to the type R, not to the code: the first call fixes the code for good,
    // and a later call for the same type with another code would still get the first. Each record
    // type must therefore be passed with one code only. The unnamed parameter is there just to let
    // R be deduced.
    static const LayoutRegistro<R> l{QString::fromLatin1(codigo), CamposComuns<R>()};
    return l;
}

// A branch of one half's record tree: the member that holds it and its record code.
template <class M>
struct TRamo {
    // A pointer to member rather than to an object, so the same constant works on any parent
    // record; it is applied with .* while writing. Its type is deduced from the initializer, as
    // lists and single records have different types.
    M membro;
    const char* codigo;
};

// Where each record of one half sits in the tree and how it is written, by half (0 PIS/Pasep,
// 1 COFINS).
template <int Metade>
struct TMetadeM;

// P, C, D and R are the leading digits of the record numbers: 1, 2, 3 and 4 for PIS/Pasep, 5, 6, 7
// and 8 for COFINS. With P as 1, basesCredito points to RegistroM105 inside TRegistroM100 and
// carries the code "M105"; with P as 5 it becomes M505 inside M500. The layout members are
// pointers to functions, for the records whose field names contain the tax.
#define BO_EPC_RAMOS_METADE_M(Metade, T, TipoCst, cstPadrao, VL_CRED_DIF_, P, C, D, R)             \
    template <>                                                                                    \
    struct TMetadeM<Metade> {                                                                      \
        static constexpr TRamo creditos{&TRegistroM001::RegistroM##P##00, "M" #P "00"};            \
        static constexpr auto layoutCredito = &LayoutM##P##00;                                     \
        static constexpr TRamo basesCredito{&TRegistroM##P##00 ::RegistroM##P##05, "M" #P "05"};   \
        static constexpr auto layoutBaseCredito = &LayoutM##P##05;                                 \
        static constexpr TRamo ajustesCredito{&TRegistroM##P##00 ::RegistroM##P##10, "M" #P "10"}; \
        static constexpr TRamo detalhesAjusteCredito{&TRegistroM##P##10 ::RegistroM##P##15,        \
                                                     "M" #P "15"};                                 \
        static constexpr TRamo contribuicao{&TRegistroM001::RegistroM##C##00, "M" #C "00"};        \
        static constexpr TRamo debitos{&TRegistroM##C##00 ::RegistroM##C##05, "M" #C "05"};        \
        static constexpr TRamo contribuicoes{&TRegistroM##C##00 ::RegistroM##C##10, "M" #C "10"};  \
        static constexpr auto layoutContribuicao = &LayoutM##C##10;                                \
        static constexpr TRamo cooperativa{&TRegistroM##C##10 ::RegistroM##C##11, "M" #C "11"};    \
        static constexpr TRamo ajustesBase{&TRegistroM##C##10 ::RegistroM##C##15, "M" #C "15"};    \
        static constexpr TRamo ajustes{&TRegistroM##C##10 ::RegistroM##C##20, "M" #C "20"};        \
        static constexpr TRamo detalhesAjuste{&TRegistroM##C##20 ::RegistroM##C##25, "M" #C "25"}; \
        static constexpr TRamo diferimentos{&TRegistroM##C##10 ::RegistroM##C##30, "M" #C "30"};   \
        static constexpr TRamo diferidosAnteriores{&TRegistroM001::RegistroM##D##00, "M" #D "00"}; \
        static constexpr TRamo receitas{&TRegistroM001::RegistroM##R##00, "M" #R "00"};            \
        static constexpr TRamo detalhesReceita{&TRegistroM##R##00 ::RegistroM##R##10,              \
                                               "M" #R "10"};                                       \
    };

// Defines TMetadeM for 0 and 1. The general template is only declared, so any other index fails to
// compile.
BO_EPC_METADES_BLOCO_M(BO_EPC_RAMOS_METADE_M)
#undef BO_EPC_RAMOS_METADE_M

}  // namespace

// Starts an empty tree. Assigning the new root destroys the old one with everything below it, so
// pointers handed out by earlier New calls must not be used afterwards.
void TBloco_M::CriaRegistrosDoBloco() {
    m001_ = std::make_unique<TRegistroM001>();
    // The root is also the block's opening record. The base class gets a plain pointer while m001_
    // keeps ownership, so this call has to follow each replacement of the root.
    UsaAbertura(m001_.get());
}

// Returns the last record of a list by reference, or raises with both record codes when the list
// is empty. The auto return type needs this body ahead of the functions that call it.
template <class Lista>
auto& TBloco_M::Ultimo(Lista& lista, const char* filho, const char* pai) const {
    auto* r = lista.Ultimo();
    if (!r) {
        throw SemPai(filho, pai);
    }
    return *r;
}

template <int Metade>
auto& TBloco_M::UltimaContribuicao(const char* filho, const char* pai) {
    using H = TMetadeM<Metade>;
    // Goes from the root to the single M200 or M600 held in it, then to the last M210 or M610 of
    // its list. Only that list can be empty, so the exception speaks of a missing entry there,
    // under the name the caller passes as pai.
    return Ultimo((*m001_).*H::contribuicao.membro.*H::contribuicoes.membro, filho, pai);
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
        return &UltimaContribuicao<Metade>("M" #C "11", "M" #C "10").RegistroM##C##11;             \
    }                                                                                              \
    TRegistroM##C##15 * TBloco_M::RegistroM##C##15New() {                                          \
        return Novo(UltimaContribuicao<Metade>("M" #C "15", "M" #C "10").RegistroM##C##15);        \
    }                                                                                              \
    TRegistroM##C##20 * TBloco_M::RegistroM##C##20New() {                                          \
        return Novo(UltimaContribuicao<Metade>("M" #C "20", "M" #C "10").RegistroM##C##20);        \
    }                                                                                              \
    TRegistroM##C##25 * TBloco_M::RegistroM##C##25New() {                                          \
        auto& ajustes = UltimaContribuicao<Metade>("M" #C "25", "M" #C "20").RegistroM##C##20;     \
        return Novo(Ultimo(ajustes, "M" #C "25", "M" #C "20").RegistroM##C##25);                   \
    }                                                                                              \
    TRegistroM##C##30 * TBloco_M::RegistroM##C##30New() {                                          \
        return Novo(UltimaContribuicao<Metade>("M" #C "30", "M" #C "10").RegistroM##C##30);        \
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

// Expands the New methods and the revenue look-up for both taxes. M115 climbs two levels, the last
// M100 and then its last M110, and reports M110 as missing in either case; M225 does the same with
// M220. RegistroM211New and RegistroM611New differ from the rest: they return the one record
// embedded in the contribution, so a second call gives the same record again and appends nothing.
// The look-up needs CST, account and description all equal, so the same CST under another account
// counts as a different revenue.
BO_EPC_METADES_BLOCO_M(BO_EPC_OPERACOES_METADE_M)
#undef BO_EPC_OPERACOES_METADE_M

template <int Metade>
void TBloco_M::WriteApuracao(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase) {
    using H = TMetadeM<Metade>;
    // Every line of the assessment passes through here: MontaLinha makes the text from the table
    // and the record, and Linha puts it in the block.
    const auto linha = [this](const auto& layout, const auto& r) {
        Linha(MontaLinha(*this, layout, r));
    };
    // A record of the families named alike in both halves, under its branch's code.
    const auto comum = [&linha](const auto& ramo, const auto& r) {
        // The code comes from the same branch constant that located the record, which keeps record
        // type and code paired as LayoutComum requires.
        linha(LayoutComum(r, ramo.codigo), r);
    };
    // Credits go depth first. For PIS/Pasep, an M100 with one base, and one adjustment that has
    // one detail, gives M100, M105, M110, M115. Without credits the loop writes nothing and the
    // block goes straight on to the total.
    for (const auto& credito : m001.*H::creditos.membro) {
        linha(H::layoutCredito(), *credito);
        for (const auto& x : (*credito).*H::basesCredito.membro) {
            linha(H::layoutBaseCredito(), *x);
        }
        for (const auto& ajuste : (*credito).*H::ajustesCredito.membro) {
            comum(H::ajustesCredito, *ajuste);
            for (const auto& x : (*ajuste).*H::detalhesAjusteCredito.membro) {
                comum(H::detalhesAjusteCredito, *x);
            }
        }
    }
    // The total is a single record inside the root, not a list, so its M200 or M600 line is
    // written on each call, even with all amounts at zero.
    auto& total = m001.*H::contribuicao.membro;
    comum(H::contribuicao, total);
    for (const auto& x : total.*H::debitos.membro) {
        comum(H::debitos, *x);
    }
    for (const auto& contribuicao : total.*H::contribuicoes.membro) {
        // The flag selects the 15-field table or the 12-field one. With the short table the three
        // base adjustments are left out of the line even if the caller filled them.
        linha(H::layoutContribuicao(ajustesDaBase), *contribuicao);
        // The cooperative record is embedded in each contribution. For a cooperative it goes out
        // once per contribution, filled or not; for other entities it is skipped even when filled.
        if (cooperativa) {
            comum(H::cooperativa, (*contribuicao).*H::cooperativa.membro);
        }
        // The children of a contribution follow in the order of their numbers: for PIS/Pasep M215,
        // then M220 with its M225 details, then M230. Each list may be empty.
        for (const auto& x : (*contribuicao).*H::ajustesBase.membro) {
            comum(H::ajustesBase, *x);
        }
        for (const auto& ajuste : (*contribuicao).*H::ajustes.membro) {
            comum(H::ajustes, *ajuste);
            for (const auto& x : (*ajuste).*H::detalhesAjuste.membro) {
                comum(H::detalhesAjuste, *x);
            }
        }
        for (const auto& x : (*contribuicao).*H::diferimentos.membro) {
            comum(H::diferimentos, *x);
        }
    }
    // These hang from the root and not from the total, so they come after the whole M200 or M600
    // subtree, as M300 or M700.
    for (const auto& x : m001.*H::diferidosAnteriores.membro) {
        comum(H::diferidosAnteriores, *x);
    }
}

// Kept apart from WriteApuracao because the payroll's M350 has to go between the two for
// PIS/Pasep: after M300 and before M400.
template <int Metade>
void TBloco_M::WriteReceitas(TRegistroM001& m001) {
    using H = TMetadeM<Metade>;
    // Each M400 or M800 is followed at once by its own M410 or M810 details, so a detail's place
    // in the file shows which revenue it belongs to.
    for (const auto& receita : m001.*H::receitas.membro) {
        Linha(MontaLinha(*this, LayoutComum(*receita, H::receitas.codigo), *receita));
        for (const auto& x : (*receita).*H::detalhesReceita.membro) {
            Linha(MontaLinha(*this, LayoutComum(*x, H::detalhesReceita.codigo), *x));
        }
    }
}

void TBloco_M::WriteRegistros() {
    // Unlike block I, nothing is cleared or marked as written here, so each call writes the whole
    // tree.
    TRegistroM001& m001 = *m001_;
    const TBloco_0* b0 = Bloco_0();
    // Block 0 may be absent. The entity is then taken as not a cooperative, and no M211 or M611 is
    // written.
    const bool cooperativa = b0 && b0->Registro0000().IND_NAT_PJ == indNatPJSocCooperativa;
    // Without block 0 the longer M210 and M610 are used, the opposite default to the line above.
    // The comparison relies on the version constants being declared in ascending order.
    const bool ajustesDaBase = !b0 || b0->Registro0000().COD_VER >= vlVersao310;
    // Index 0 is PIS/Pasep and writes M100 to M300.
    WriteApuracao<0>(m001, cooperativa, ajustesDaBase);
    // The payroll contribution only when there is a payroll.
    if (m001.RegistroM350.VL_TOT_FOL > Currency()) {
        // A payroll total of zero or less leaves the record out, whatever its other fields hold.
        // There is no such record among the COFINS calls below.
        Linha(MontaLinha(*this, LayoutComum(m001.RegistroM350, "M350"), m001.RegistroM350));
    }
    WriteReceitas<0>(m001);
    // The same walk with index 1 gives M500 to M700, using the same two flags, so both taxes have
    // the same form in one file.
    WriteApuracao<1>(m001, cooperativa, ajustesDaBase);
    WriteReceitas<1>(m001);
}

QList<QPair<QString, int>> TBloco_M::Contagens() const {
    // In file order, with M350 between M300 and M400. The list is separate from the writing code:
    // a record type added there must be added here too, or its lines will be missing from these
    // counts.
    static const char* const tipos[] = {
        "M100", "M105", "M110", "M115", "M200", "M205", "M210", "M211", "M215", "M220", "M225",
        "M230", "M300", "M350", "M400", "M410", "M500", "M505", "M510", "M515", "M600", "M605",
        "M610", "M611", "M615", "M620", "M625", "M630", "M700", "M800", "M810"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        // Counts lines written, so before writing the records in the tree don't show here. A type
        // such as M211 can stay at zero although the caller filled it.
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
