/*
 * Keeps the block G records in a tree rooted at G001 and writes them as delimited lines. The New
 * methods hang each record under the last parent of its type, so callers must create parents
 * before children. Writing goes depth first: the opening line, then G110 and, through nested
 * callbacks, the records below it, with field layouts picked by the layout version. The closing
 * line has to come last because it carries the line count. Tree, text and counters live until
 * LimpaRegistros rebuilds them.
 */
#include "tools/sped/efdicmsipi/core/bloco_g.h"

#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

namespace {

// Version 102 carries MODO_CIAP and SALDO_FN_ICMS in G110; from 103 they are left out.
const LayoutRegistro<TRegistroG110>& LayoutG110(bool de103) {
    using C = Campos<TRegistroG110>;
    using R = TRegistroG110;
    // The order of the push_back calls is the order of the columns in the line, so a field that
    // depends on the version has to be inserted at its exact place and cannot be appended
    // afterwards.
    static const auto montar = [](bool v103) {
        LayoutRegistro<R> l{QStringLiteral("G110"),
                            {C::Data("DT_INI", &R::DT_INI), C::Data("DT_FIN", &R::DT_FIN)}};
        // The mode comes right after the two dates: version 102 writes 01032024|31032024|A|1000,00
        // where later versions write 01032024|31032024|1000,00.
        if (!v103) {
            l.campos.push_back(C::Texto("MODO_CIAP", &R::MODO_CIAP));
        }
        l.campos.push_back(C::Numero("SALDO_IN_ICMS", &R::SALDO_IN_ICMS));
        if (!v103) {
            l.campos.push_back(C::Numero("SALDO_FN_ICMS", &R::SALDO_FN_ICMS));
        }
        l.campos.push_back(C::Numero("SOM_PARC", &R::SOM_PARC));
        l.campos.push_back(C::Numero("VL_TRIB_EXP", &R::VL_TRIB_EXP));
        l.campos.push_back(C::Numero("VL_TOTAL", &R::VL_TOTAL));
        // The index is written with eight decimals, so 0.8 becomes 0,80000000, while the money
        // fields around it get two.
        l.campos.push_back(C::Decimais("IND_PER_SAI", &R::IND_PER_SAI, 8));
        l.campos.push_back(C::Numero("ICMS_APROP", &R::ICMS_APROP));
        l.campos.push_back(C::Numero("SOM_ICMS_OC", &R::SOM_ICMS_OC));
        return l;
    };
    // Both forms are built on the first call, whichever is asked for, and then shared. Being
    // static, they outlive the returned reference.
    static const LayoutRegistro<R> v102 = montar(false), v103 = montar(true);
    return de103 ? v103 : v102;
}

// Version 102 ends G125 with VL_PARC_APROP; from 103 the line ends after VL_PARC_PASS.
const LayoutRegistro<TRegistroG125>& LayoutG125(bool de103) {
    using C = Campos<TRegistroG125>;
    using R = TRegistroG125;
    static const auto montar = [](bool v103) {
        // The movement type is an enum, so a function turns it into its text code instead of a
        // plain member pointer. The instalment number is filled with zeros to three digits: 1 is
        // written as 001.
        LayoutRegistro<R> l{
            QStringLiteral("G125"),
            {C::Texto("COD_IND_BEM", &R::COD_IND_BEM), C::Data("DT_MOV", &R::DT_MOV),
             C::Texto("TIPO_MOV", [](const R& r) { return MovimentoBensParaTexto(r.TIPO_MOV); }),
             C::Numero("VL_IMOB_ICMS_OP", &R::VL_IMOB_ICMS_OP),
             C::Numero("VL_IMOB_ICMS_ST", &R::VL_IMOB_ICMS_ST),
             C::Numero("VL_IMOB_ICMS_FRT", &R::VL_IMOB_ICMS_FRT),
             C::Numero("VL_IMOB_ICMS_DIF", &R::VL_IMOB_ICMS_DIF),
             C::Inteiro("NUM_PARC", &R::NUM_PARC, 3), C::Numero("VL_PARC_PASS", &R::VL_PARC_PASS)}};
        if (!v103) {
            l.campos.push_back(C::Numero("VL_PARC_APROP", &R::VL_PARC_APROP));
        }
        return l;
    };
    static const LayoutRegistro<R> v102 = montar(false), v103 = montar(true);
    return de103 ? v103 : v102;
}

// One form is enough here, because WriteRegistroG125 writes G126 from version 103 on and nothing
// in the fields varies after that.
const LayoutRegistro<TRegistroG126>& LayoutG126() {
    using C = Campos<TRegistroG126>;
    using R = TRegistroG126;
    static const LayoutRegistro<R> l{
        QStringLiteral("G126"),
        {C::Data("DT_INI", &R::DT_INI), C::Data("DT_FIN", &R::DT_FIN),
         C::Inteiro("NUM_PARC", &R::NUM_PARC, 3), C::Numero("VL_PARC_PASS", &R::VL_PARC_PASS),
         C::Numero("VL_TRIB_OC", &R::VL_TRIB_OC), C::Numero("VL_TOTAL", &R::VL_TOTAL),
         C::Decimais("IND_PER_SAI", &R::IND_PER_SAI, 8),
         C::Numero("VL_PARC_APROP", &R::VL_PARC_APROP)}};
    return l;
}

// NUM_DA ends G130 from version 113.
const LayoutRegistro<TRegistroG130>& LayoutG130(bool de113) {
    using C = Campos<TRegistroG130>;
    using R = TRegistroG130;
    static const auto montar = [](bool v113) {
        LayoutRegistro<R> l{
            QStringLiteral("G130"),
            {C::Inteiro("IND_EMIT", &R::IND_EMIT), C::Texto("COD_PART", &R::COD_PART),
             C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SERIE", &R::SERIE),
             C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("CHV_NFE_CTE", &R::CHV_NFE_CTE),
             C::Data("DT_DOC", &R::DT_DOC)}};
        // With the extra field a line ending in 05032024| goes on to end in 05032024|DA1|.
        if (v113) {
            l.campos.push_back(C::Texto("NUM_DA", &R::NUM_DA));
        }
        return l;
    };
    static const LayoutRegistro<R> antes = montar(false), desde113 = montar(true);
    return de113 ? desde113 : antes;
}

// Before version 113 G140 carries the item number and code only.
const LayoutRegistro<TRegistroG140>& LayoutG140(bool de113) {
    using C = Campos<TRegistroG140>;
    using R = TRegistroG140;
    // The width of 3 applies to NUM_ITEM although it is held as text, so the number takes three
    // characters in both forms, as in 007.
    static const auto montar = [](bool v113) {
        LayoutRegistro<R> l{
            QStringLiteral("G140"),
            {C::Texto("NUM_ITEM", &R::NUM_ITEM, 3), C::Texto("COD_ITEM", &R::COD_ITEM)}};
        if (v113) {
            l.campos.push_back(C::Numero("QTDE", &R::QTDE));
            l.campos.push_back(C::Texto("UNID", &R::UNID));
            l.campos.push_back(C::Numero("VL_ICMS_OP_APLICADO", &R::VL_ICMS_OP_APLICADO));
            l.campos.push_back(C::Numero("VL_ICMS_ST_APLICADO", &R::VL_ICMS_ST_APLICADO));
            l.campos.push_back(C::Numero("VL_ICMS_FRT_APLICADO", &R::VL_ICMS_FRT_APLICADO));
            l.campos.push_back(C::Numero("VL_ICMS_DIF_APLICADO", &R::VL_ICMS_DIF_APLICADO));
        }
        return l;
    };
    static const LayoutRegistro<R> antes = montar(false), desde113 = montar(true);
    return de113 ? desde113 : antes;
}

}  // namespace

// Creating both records at once lets the accessors and New methods dereference the pointers
// without a check.
TBloco_G::TBloco_G() {
    CriaRegistrosG();
}

TBloco_G::~TBloco_G() = default;

// Fresh records bring back the defaults: IND_MOV says there is no data and QTD_LIN_G is 0.
void TBloco_G::CriaRegistrosG() {
    registroG001_ = std::make_unique<TRegistroG001>();
    registroG990_ = std::make_unique<TRegistroG990>();
// The macro list from the header also declares the counters and fills the map in Contagem, so a
// record type added to that list is reset here without further edits.
#define BO_EFD_ZERA_G(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_G_CONTADORES(BO_EFD_ZERA_G)
#undef BO_EFD_ZERA_G
}

// Destroys the whole tree, so pointers obtained earlier from RegistroG001New or the other New
// methods must not be used afterwards. The written text and the counts go too, which lets the same
// object produce a new block.
void TBloco_G::LimpaRegistros() {
    registroG001_.reset();
    registroG990_.reset();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosG();
}

int TBloco_G::Contagem(const QString& registro) const {
    // The map holds pointers to members, not addresses of counters, so one static map serves all
    // instances; the counter is read from the object passed along with it. The keys are the bare
    // names, such as "G140".
    static const QHash<QString, int TBloco_G::*> contadores = [] {
        QHash<QString, int TBloco_G::*> h;
#define BO_EFD_MAPA_G(c) h.insert(QStringLiteral(#c), &TBloco_G::Registro##c##Count);
        BO_EFD_BLOCO_G_CONTADORES(BO_EFD_MAPA_G)
#undef BO_EFD_MAPA_G
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

TRegistroG110* TBloco_G::RegistroG110New() {
    return registroG001_->RegistroG110.New();
}
// The final true marks the missing parent as the direct one, which selects the plain error.
TRegistroG125* TBloco_G::RegistroG125New() {
    return UltimoPai(registroG001_->RegistroG110, "G125", "G110", true).RegistroG125.New();
}
// Ancestors are looked up from the top down. Without any G110 the call fails at the first lookup
// with the fiscal exception; with a G110 but no G125 it fails at the second with the plain error.
TRegistroG126* TBloco_G::RegistroG126New() {
    TRegistroG110& g110 = UltimoPai(registroG001_->RegistroG110, "G126", "G110");
    return UltimoPai(g110.RegistroG125, "G126", "G125", true).RegistroG126.New();
}
TRegistroG130* TBloco_G::RegistroG130New() {
    TRegistroG110& g110 = UltimoPai(registroG001_->RegistroG110, "G130", "G110");
    return UltimoPai(g110.RegistroG125, "G130", "G125", true).RegistroG130.New();
}
// Needs three levels in place. With a G110 alone the error names G125, the first missing level,
// and not G130.
TRegistroG140* TBloco_G::RegistroG140New() {
    TRegistroG110& g110 = UltimoPai(registroG001_->RegistroG110, "G140", "G110");
    TRegistroG125& g125 = UltimoPai(g110.RegistroG125, "G140", "G125");
    return UltimoPai(g125.RegistroG130, "G140", "G130", true).RegistroG140.New();
}

void TBloco_G::WriteRegistroG001() {
    if (!registroG001_) {
        return;
    }
    EscreveLinhaAbertura();
    // Records in the tree are not enough: unless IND_MOV was set to imComDados, the opening line
    // is written alone and the tree is skipped.
    if (registroG001_->IND_MOV == imComDados) {
        EscreveLista(registroG001_->RegistroG110, LayoutG110(VersaoLeiaute() >= vlVersao103),
                     RegistroG110Count, [this](const TRegistroG110& r) { WriteRegistroG125(r); });
    }
}

void TBloco_G::WriteRegistroG990() {
    if (!registroG990_) {
        return;
    }
    EscreveLinhaFechamento();
}

// The callback runs per G125, so its G126 and G130 records follow their own parent line. G126 goes
// first, although the struct declares the G130 list before it.
void TBloco_G::WriteRegistroG125(const TRegistroG110& pai) {
    const bool de103 = VersaoLeiaute() >= vlVersao103;
    EscreveLista(pai.RegistroG125, LayoutG125(de103), RegistroG125Count,
                 [this, de103](const TRegistroG125& r) {
                     // The other credits exist from version 103 on.
                     if (de103) {
                         // Below version 103, G126 records present in the tree are passed over
                         // without an error, and their counter stays 0.
                         EscreveLista(r.RegistroG126, LayoutG126(), RegistroG126Count, semFilhos);
                     }
                     WriteRegistroG130(r);
                 });
}

// The version is read again at this level since the change of form here is at 113, not at 103.
void TBloco_G::WriteRegistroG130(const TRegistroG125& pai) {
    EscreveLista(pai.RegistroG130, LayoutG130(VersaoLeiaute() >= vlVersao113), RegistroG130Count,
                 [this](const TRegistroG130& r) { WriteRegistroG140(r); });
}

void TBloco_G::WriteRegistroG140(const TRegistroG130& pai) {
    EscreveListaVerificada(
        pai.RegistroG140, LayoutG140(VersaoLeiaute() >= vlVersao113), RegistroG140Count,
        [this](const TRegistroG140& r) {
            // The pointer test comes first, so with no block 0 attached every item is reported as
            // missing instead of the call dereferencing null.
            Check(Bloco_0() && Bloco_0()->Item0200Existe(r.COD_ITEM),
                  QStringLiteral(
                      "(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                  r.COD_ITEM);
        },
        semFilhos);
}

}  // namespace tools::sped::efd
