/*
 * Turns the establishments and service documents of block A into lines of the file. The New
 * methods build the tree by attaching each record to the last parent, and throw when there is
 * none. Layout functions describe each record once, as an ordered list of fields bound to struct
 * members, and MontaLinha uses them to compose the line. WriteRegistros may run several times as
 * data arrives: a010Escritos_ carries the progress between passes, and the documents of an
 * establishment are dropped after writing, so memory does not grow with them.
 */
#include "tools/sped/efdcontrib/core/bloco_a.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::efd::CNPJValido;

namespace {

const LayoutRegistro<TRegistroA010>& LayoutA010() {
    // Built on the first call and shared from then on; the static also keeps the returned
    // reference valid. The order of the entries is the order of the fields in the line.
    static const LayoutRegistro<TRegistroA010> l{
        QStringLiteral("A010"),
        {CamposEpc<TRegistroA010>::Texto("CNPJ", &TRegistroA010::CNPJ, 14)}};
    return l;
}

// A cancelled document carries no key, dates or payment indicator, and its zero amounts are
// empty fields.
const LayoutRegistro<TRegistroA100>& LayoutA100(bool cancelado) {
    using C = CamposEpc<TRegistroA100>;
    using R = TRegistroA100;
    static const auto montar = [](bool vazio) {
        // The two layouts must have the same fields in the same order, so both come from this one
        // lambda and differ only in the flag passed to the amounts. COD_SIT is written from the
        // enum's ordinal, so reordering TFxCodSit would change the file.
        return LayoutRegistro<TRegistroA100>{
            QStringLiteral("A100"),
            {C::CodigoTabela("IND_OPER", &R::IND_OPER),
             C::CodigoTabela("IND_EMIT", &R::IND_EMIT),
             C::Texto("COD_PART", &R::COD_PART),
             C::Codigo("COD_SIT", &R::COD_SIT, [](TFxCodSit v) { return OrdinalDoisDigitos(v); }),
             C::Texto("SER", &R::SER),
             C::Texto("SUB", &R::SUB),
             C::Texto("NUM_DOC", &R::NUM_DOC),
             C::Texto("CHV_NFSE", &R::CHV_NFSE),
             C::Data("DT_DOC", &R::DT_DOC),
             C::Data("DT_EXE_SERV", &R::DT_EXE_SERV),
             C::N("VL_DOC", &R::VL_DOC, vazio),
             C::CodigoTabela("IND_PGTO", &R::IND_PGTO),
             C::N("VL_DESC", &R::VL_DESC, vazio),
             C::N("VL_BC_PIS", &R::VL_BC_PIS, vazio),
             C::N("VL_PIS", &R::VL_PIS, vazio),
             C::N("VL_BC_COFINS", &R::VL_BC_COFINS, vazio),
             C::N("VL_COFINS", &R::VL_COFINS, vazio),
             C::N("VL_PIS_RET", &R::VL_PIS_RET, vazio),
             C::N("VL_COFINS_RET", &R::VL_COFINS_RET, vazio),
             C::N("VL_ISS", &R::VL_ISS, vazio)}};
    };
    static const LayoutRegistro<TRegistroA100> regular = montar(false);
    static const LayoutRegistro<TRegistroA100> semValores = montar(true);
    // The cancelled layout affects only how zero amounts look; an amount that is not zero is still
    // written. The key, dates and payment indicator are emptied in the record itself, by
    // WriteRegistroA100.
    return cancelado ? semValores : regular;
}

const LayoutRegistro<TRegistroA110>& LayoutA110() {
    using C = CamposEpc<TRegistroA110>;
    static const LayoutRegistro<TRegistroA110> l{
        QStringLiteral("A110"),
        {C::Texto("COD_INF", &TRegistroA110::COD_INF),
         C::Texto("TXT_COMPL", &TRegistroA110::TXT_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroA120>& LayoutA120() {
    using C = CamposEpc<TRegistroA120>;
    using R = TRegistroA120;
    static const LayoutRegistro<TRegistroA120> l{
        QStringLiteral("A120"),
        {C::N("VL_TOT_SERV", &R::VL_TOT_SERV), C::N("VL_BC_PIS", &R::VL_BC_PIS),
         C::N("VL_PIS_IMP", &R::VL_PIS_IMP), C::Data("DT_PAG_PIS", &R::DT_PAG_PIS),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::N("VL_COFINS_IMP", &R::VL_COFINS_IMP),
         C::Data("DT_PAG_COFINS", &R::DT_PAG_COFINS),
         C::CodigoTabela("LOC_EXE_SERV", &R::LOC_EXE_SERV)}};
    return l;
}

const LayoutRegistro<TRegistroA170>& LayoutA170() {
    using C = CamposEpc<TRegistroA170>;
    using R = TRegistroA170;
    // Rates go through F with an explicit 4 decimals, while amounts use N and its default format.
    static const LayoutRegistro<TRegistroA170> l{
        QStringLiteral("A170"),
        {C::Inteiro("NUM_ITEM", &R::NUM_ITEM), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Texto("DESCR_COMPL", &R::DESCR_COMPL), C::N("VL_ITEM", &R::VL_ITEM),
         C::N("VL_DESC", &R::VL_DESC),
         C::Codigo("NAT_BC_CRED", &R::NAT_BC_CRED, &NatBcCredParaTexto),
         C::Codigo("IND_ORIG_CRED", &R::IND_ORIG_CRED, &IndOrigCredParaTexto),
         C::Codigo("CST_PIS", &R::CST_PIS, &CstPisParaTexto), C::N("VL_BC_PIS", &R::VL_BC_PIS),
         C::F("ALIQ_PIS", &R::ALIQ_PIS, 4), C::N("VL_PIS", &R::VL_PIS),
         C::Codigo("CST_COFINS", &R::CST_COFINS, &CstCofinsParaTexto),
         C::N("VL_BC_COFINS", &R::VL_BC_COFINS), C::F("ALIQ_COFINS", &R::ALIQ_COFINS, 4),
         C::N("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("COD_CCUS", &R::COD_CCUS)}};
    return l;
}

}  // namespace

void TBloco_A::CriaRegistrosDoBloco() {
    // Replacing the list destroys the old tree, so pointers returned earlier by the New methods
    // become invalid. The counter has to be reset with it, or the next pass would take new
    // establishments for ones already written.
    a010_ = std::make_unique<TListaRegistros<TRegistroA010>>();
    a010Escritos_ = 0;
}

TRegistroA100* TBloco_A::RegistroA100New() {
    // An establishment stays in the list after a pass, so new documents can still be added to the
    // last one.
    TRegistroA010* a010 = a010_->Ultimo();
    if (!a010) {
        throw SemPai("A100", "A010");
    }
    return a010->RegistroA100.New();
}

TRegistroA100& TBloco_A::UltimoA100(const char* filho) const {
    // Only the last A010 is searched. If a first establishment has documents and a second has none
    // yet, asking for an A110 throws and does not fall back to the first. The same happens after a
    // pass has cleared the documents, so the children of an A100 must be added before it is
    // written.
    TRegistroA010* a010 = a010_->Ultimo();
    TRegistroA100* a100 = a010 ? a010->RegistroA100.Ultimo() : nullptr;
    if (!a100) {
        // The error names A100 as the missing parent even when there is no A010 either.
        throw SemPai(filho, "A100");
    }
    return *a100;
}

TRegistroA110* TBloco_A::RegistroA110New() {
    return UltimoA100("A110").RegistroA110.New();
}
TRegistroA111* TBloco_A::RegistroA111New() {
    return UltimoA100("A111").RegistroA111.New();
}
TRegistroA120* TBloco_A::RegistroA120New() {
    return UltimoA100("A120").RegistroA120.New();
}
TRegistroA170* TBloco_A::RegistroA170New() {
    return UltimoA100("A170").RegistroA170.New();
}

void TBloco_A::WriteRegistros() {
    // The first callback writes the line of an establishment, the second its documents. They are
    // separate because a later pass may bring only new documents for the last establishment, whose
    // A010 line is already in the file.
    PassadaEstabelecimentos(
        *a010_, a010Escritos_,
        [this](TRegistroA010& a010) {
            // Checked before the line is composed; the CNPJ takes the place of %s in the message.
            Check(CNPJValido(a010.CNPJ),
                  QStringLiteral("(A-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
                  a010.CNPJ);
            Linha(MontaLinha(*this, LayoutA010(), a010));
        },
        [this](TRegistroA010& a010) { WriteRegistroA100(a010); });
}

void TBloco_A::WriteRegistroA100(TRegistroA010& a010) {
    for (const auto& p : a010.RegistroA100) {
        TRegistroA100& r = *p;
        const bool cancelado = r.COD_SIT == sdfCancelado;
        // Changes the caller's record, not a copy. IND_PGTO needs an explicit tpNenhum because a
        // new A100 starts as tpVista.
        if (cancelado) {
            r.CHV_NFSE.clear();
            r.DT_DOC = 0;
            r.DT_EXE_SERV = 0;
            r.IND_PGTO = tpNenhum;
        }
        Linha(MontaLinha(*this, LayoutA100(cancelado), r));
        // Children carry no reference to their document: they belong to the A100 line they follow,
        // so they must be written before the next one. Those of a cancelled document are written
        // as well.
        for (const auto& x : r.RegistroA110) {
            Linha(MontaLinha(*this, LayoutA110(), *x));
        }
        for (const auto& x : r.RegistroA111) {
            Linha(MontaLinha(*this, LayoutProcesso("A111"), *x));
        }
        for (const auto& x : r.RegistroA120) {
            Linha(MontaLinha(*this, LayoutA120(), *x));
        }
        for (const auto& x : r.RegistroA170) {
            Linha(MontaLinha(*this, LayoutA170(), *x));
        }
    }
    // Without this, a second pass over the last establishment would write the same documents
    // again. Pointers to these documents and their children are no longer valid afterwards.
    a010.RegistroA100.Clear();
}

QList<QPair<QString, int>> TBloco_A::Contagens() const {
    QList<QPair<QString, int>> c;
    for (const char* t : {"A010", "A100", "A110", "A111", "A120", "A170"}) {
        // Counts come from the lines written, not from the lists, which are empty again after a
        // pass. A type without lines still gets its entry.
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
