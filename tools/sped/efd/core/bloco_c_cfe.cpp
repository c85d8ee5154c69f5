// Block C: the electronic fiscal coupons, SAT and MFE (C800 to C897).

#include "tools/sped/efd/core/bloco_c.h"
#include "tools/sped/efd/core/bloco_c_apoio.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using apoio_bloco_c::Pai;
using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// ---- C800 to C897 ----------------------------------------------------------------------

// A void coupon writes its date and values empty when zero.
struct LinhaC800 {
    // Held by reference, so a row must not outlive its coupon; WriteRegistroC800 builds one as a
    // temporary for a single MontaLinha call.
    const TRegistroC800& r;
    // Worked out once per coupon from COD_SIT and carried with the row, so the column functions
    // need not decide it again.
    bool semValor;
};

// The row type is LinhaC800 and not the bare record, because the date and value columns depend on
// a flag the record does not hold. Columns go out in the order listed, so inserting or moving one
// shifts the fields after it.
const LayoutRegistro<LinhaC800>& LayoutC800() {
    using C = Campos<LinhaC800>;
    // Blanking changes from coupon to coupon, so the flag is read from the row when a line is
    // built and not fixed in the column. The member pointer is captured by value because the
    // layout outlives this call.
    static const auto valor = [](const char* nome, Currency TRegistroC800::*campo) {
        return C::Livre(nome, [campo](const TFxTXTClass& e, const LinhaC800& l) {
            return e.LFill(l.r.*campo, 0, 2, l.semValor);
        });
    };
    // Does not look at semValor: for a void coupon WriteRegistroC800 has already set these four
    // fields to null before the line is built.
    static const auto opcional = [](const char* nome, NumeroOpcional TRegistroC800::*campo) {
        return C::Livre(nome, [campo](const TFxTXTClass& e, const LinhaC800& l) {
            return e.VLFill(l.r.*campo, 0, 2);
        });
    };
    // Wraps the member pointer because a column of LinhaC800 has to reach the record through r.
    // The width pads with zeros on the left: a COD_MOD of "6" with width 2 gives "06".
    static const auto texto = [](const char* nome, QString TRegistroC800::*campo, int largura) {
        return C::Texto(
            nome, [campo](const LinhaC800& l) { return l.r.*campo; }, largura);
    };
    static const LayoutRegistro<LinhaC800> l{
        QStringLiteral("C800"),
        {texto("COD_MOD", &TRegistroC800::COD_MOD, 2),
         C::Texto("COD_SIT", [](const LinhaC800& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         texto("NUM_CFE", &TRegistroC800::NUM_CFE, 6),
         C::Livre("DT_DOC",
                  [](const TFxTXTClass& e, const LinhaC800& x) {
                      // The date needs the row's flag too, which a plain date column would not
                      // see. With this mask 5 March 2024 comes out as 05032024.
                      return e.LFill(DataSped{x.r.DT_DOC}, QStringLiteral("ddmmyyyy"), x.semValor);
                  }),
         valor("VL_CFE", &TRegistroC800::VL_CFE), opcional("VL_PIS", &TRegistroC800::VL_PIS),
         opcional("VL_COFINS", &TRegistroC800::VL_COFINS),
         texto("CNPJ_CPF", &TRegistroC800::CNPJ_CPF, 0), texto("NR_SAT", &TRegistroC800::NR_SAT, 9),
         texto("CHV_CFE", &TRegistroC800::CHV_CFE, 0), valor("VL_DESC", &TRegistroC800::VL_DESC),
         valor("VL_MERC", &TRegistroC800::VL_MERC), valor("VL_OUT_DA", &TRegistroC800::VL_OUT_DA),
         valor("VL_ICMS", &TRegistroC800::VL_ICMS),
         opcional("VL_PIS_ST", &TRegistroC800::VL_PIS_ST),
         opcional("VL_COFINS_ST", &TRegistroC800::VL_COFINS_ST)}};
    return l;
}

// CST_ICMS and CFOP take no width here and go out as stored, whereas C850 pads them to 3 and 4
// characters.
const LayoutRegistro<TRegistroC810>& LayoutC810() {
    using C = Campos<TRegistroC810>;
    static const LayoutRegistro<TRegistroC810> l{
        QStringLiteral("C810"),
        {C::Texto("NUM_ITEM", &TRegistroC810::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC810::COD_ITEM), C::Numero("QTD", &TRegistroC810::QTD, 5),
         C::Texto("UNID", &TRegistroC810::UNID), C::Numero("VL_ITEM", &TRegistroC810::VL_ITEM),
         C::Texto("CST_ICMS", &TRegistroC810::CST_ICMS), C::Texto("CFOP", &TRegistroC810::CFOP)}};
    return l;
}

// One builder serves C815 and C880, which share their columns and differ in the code that opens
// the line, so a column changed here changes both. It fits C880 because TRegistroC880 names the
// same type as TRegistroC815.
LayoutRegistro<TRegistroC815> MontaC815(const char* codigo) {
    using C = Campos<TRegistroC815>;
    return {
        QString::fromLatin1(codigo),
        {C::Texto("COD_MOT_REST_COMPL", &TRegistroC815::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &TRegistroC815::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC815::UNID),
         C::Numero("VL_UNIT_CONV", &TRegistroC815::VL_UNIT_CONV, 6),
         C::Valor("VL_UNIT_ICMS_NA_OPERACAO_CONV", &TRegistroC815::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6,
                  2),
         C::Valor("VL_UNIT_ICMS_OP_CONV", &TRegistroC815::VL_UNIT_ICMS_OP_CONV, 6, 2),
         C::Valor("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &TRegistroC815::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6,
                  2),
         C::Valor("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &TRegistroC815::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6,
                  2),
         C::Valor("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV",
                  &TRegistroC815::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6, 2),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC815::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC815::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC815::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC815::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
}

// The builder returns by value; the static keeps one copy for the life of the program, which is
// what makes returning a reference valid.
const LayoutRegistro<TRegistroC815>& LayoutC815() {
    static const auto l = MontaC815("C815");
    return l;
}
const LayoutRegistro<TRegistroC880>& LayoutC880() {
    static const auto l = MontaC815("C880");
    return l;
}

// Shared by C850 and C890 in the same way. CST_ICMS "0" becomes "000", while the 6 given to
// ALIQ_ICMS adds no zeros: 18 is written 18,00.
LayoutRegistro<TRegistroC850> MontaC850(const char* codigo) {
    using C = Campos<TRegistroC850>;
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &TRegistroC850::CST_ICMS, 3),
             C::Texto("CFOP", &TRegistroC850::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &TRegistroC850::ALIQ_ICMS, 6),
             C::Numero("VL_OPR", &TRegistroC850::VL_OPR),
             C::Numero("VL_BC_ICMS", &TRegistroC850::VL_BC_ICMS),
             C::Numero("VL_ICMS", &TRegistroC850::VL_ICMS),
             C::Texto("COD_OBS", &TRegistroC850::COD_OBS)}};
}

const LayoutRegistro<TRegistroC850>& LayoutC850() {
    static const auto l = MontaC850("C850");
    return l;
}
const LayoutRegistro<TRegistroC890>& LayoutC890() {
    static const auto l = MontaC850("C890");
    return l;
}

// The columns come from LayoutObservacao, which also builds C595, so a change to that template
// reaches C855, C895 and C595 alike.
const LayoutRegistro<TRegistroC855>& LayoutC855() {
    static const auto l = LayoutObservacao<TRegistroC855>("C855");
    return l;
}
const LayoutRegistro<TRegistroC895>& LayoutC895() {
    static const auto l = LayoutObservacao<TRegistroC895>("C895");
    return l;
}

// Likewise shared: C857, C897 and C597 take their columns from LayoutAjusteDocumento.
const LayoutRegistro<TRegistroC857>& LayoutC857() {
    static const auto l = LayoutAjusteDocumento<TRegistroC857>("C857");
    return l;
}
const LayoutRegistro<TRegistroC897>& LayoutC897() {
    static const auto l = LayoutAjusteDocumento<TRegistroC897>("C897");
    return l;
}

// NR_SAT has no width here, unlike in C800: a stored "123" is written "123" in this record and
// "000000123" there.
const LayoutRegistro<TRegistroC860>& LayoutC860() {
    using C = Campos<TRegistroC860>;
    static const LayoutRegistro<TRegistroC860> l{
        QStringLiteral("C860"),
        {C::Texto("COD_MOD", &TRegistroC860::COD_MOD, 2),
         C::Texto("NR_SAT", &TRegistroC860::NR_SAT), C::Data("DT_DOC", &TRegistroC860::DT_DOC),
         C::Texto("DOC_INI", &TRegistroC860::DOC_INI),
         C::Texto("DOC_FIN", &TRegistroC860::DOC_FIN)}};
    return l;
}

// CST_ICMS and CFOP are not padded: "0" stays "0" here but becomes "000" in the C890 of the same
// C860.
const LayoutRegistro<TRegistroC870>& LayoutC870() {
    using C = Campos<TRegistroC870>;
    static const LayoutRegistro<TRegistroC870> l{
        QStringLiteral("C870"),
        {C::Texto("COD_ITEM", &TRegistroC870::COD_ITEM), C::Numero("QTD", &TRegistroC870::QTD, 5),
         C::Texto("UNID", &TRegistroC870::UNID), C::Texto("CST_ICMS", &TRegistroC870::CST_ICMS),
         C::Texto("CFOP", &TRegistroC870::CFOP)}};
    return l;
}

}  // namespace

// The new coupon becomes the last of the list, and the child methods attach to that last one. A
// coupon's children must therefore be added before the next C800 is created.
TRegistroC800* TBloco_C::RegistroC800New() {
    return registroC001_->RegistroC800.New();
}
// Ultimo gives null while there is no coupon, so the pointer goes through Pai, with the codes of
// child and parent, before it is used.
TRegistroC810* TBloco_C::RegistroC810New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C810", "C800").RegistroC810.New();
}
TRegistroC850* TBloco_C::RegistroC850New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C850", "C800").RegistroC850.New();
}
TRegistroC855* TBloco_C::RegistroC855New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C855", "C800").RegistroC855.New();
}
TRegistroC857* TBloco_C::RegistroC857New() {
    // The parent is the last C855 of the last C800. The null test avoids reading through a missing
    // coupon; in that case too the parent named is C855, since that is the code passed.
    TRegistroC800* c800 = registroC001_->RegistroC800.Ultimo();
    return Pai(c800 ? c800->RegistroC855.Ultimo() : nullptr, "C857", "C855").RegistroC857.New();
}
TRegistroC860* TBloco_C::RegistroC860New() {
    return registroC001_->RegistroC860.New();
}
TRegistroC890* TBloco_C::RegistroC890New() {
    return Pai(registroC001_->RegistroC860.Ultimo(), "C890", "C860").RegistroC890.New();
}
TRegistroC895* TBloco_C::RegistroC895New() {
    return Pai(registroC001_->RegistroC860.Ultimo(), "C895", "C860").RegistroC895.New();
}
TRegistroC897* TBloco_C::RegistroC897New() {
    // Same two steps as C857, through the last C860 and its last C895.
    TRegistroC860* c860 = registroC001_->RegistroC860.Ultimo();
    return Pai(c860 ? c860->RegistroC895.Ultimo() : nullptr, "C897", "C895").RegistroC897.New();
}

// ---- Writers of the electronic coupons -----------------------------------------------------

void TBloco_C::WriteRegistroC800() {
    // Loops by hand instead of calling EscreveLista because each coupon is altered first and its
    // row needs the extra flag.
    TRegistroC800List& lista = registroC001_->RegistroC800;
    for (const auto& item : lista) {
        TRegistroC800& r = *item;
        const bool semValor = DocumentoSemValor(r.COD_SIT);
        // Must run before the line is built, since the optional columns do not know about the
        // flag. This changes the stored record, not just the text.
        if (semValor) {
            // A void coupon carries no PIS and COFINS values.
            r.VL_PIS = r.VL_COFINS = r.VL_PIS_ST = r.VL_COFINS_ST = NumeroOpcional::Nulo();
        }
        Linha(MontaLinha(*this, LayoutC800(), LinhaC800{r, semValor}));
        // The children follow their own coupon's line before the next C800 starts; that position
        // is what ties them to it in the file.
        WriteRegistroC810(r);
        WriteRegistroC850(r);
        WriteRegistroC855(r);
    }
    // Taken before the list is emptied, or it would add zero. It adds to the count, so a later
    // batch of coupons accumulates.
    RegistroC800Count += lista.Count();
    // Emptying the list keeps a second call from writing the same coupons again. From here on
    // C810, C850, C855 and C857 have no parent until a new C800 is added.
    lista = TRegistroC800List();
}

void TBloco_C::WriteRegistroC810(const TRegistroC800& pai) {
    // The callback runs after each C810 line, so three items give C810, C815 three times over: six
    // lines, with RegistroC810Count up by 3.
    EscreveLista(pai.RegistroC810, LayoutC810(), RegistroC810Count, [this](const TRegistroC810& r) {
        // Its one C815, counted in block 9 with the C810 count.
        Linha(MontaLinha(*this, LayoutC815(), r.RegistroC815));
    });
}

void TBloco_C::WriteRegistroC850(const TRegistroC800& pai) {
    EscreveLista(pai.RegistroC850, LayoutC850(), RegistroC850Count, semFilhos);
}

void TBloco_C::WriteRegistroC855(const TRegistroC800& pai) {
    // For a layout before version 116 the C855 records and the C857 below them are left out
    // without a message, and their counts stay as they were.
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    EscreveLista(pai.RegistroC855, LayoutC855(), RegistroC855Count,
                 [this](const TRegistroC855& r) { WriteRegistroC857(r); });
}

void TBloco_C::WriteRegistroC857(const TRegistroC855& pai) {
    EscreveLista(pai.RegistroC857, LayoutC857(), RegistroC857Count, semFilhos);
}

void TBloco_C::WriteRegistroC860() {
    TRegistroC860List& lista = registroC001_->RegistroC860;
    // EscreveLista writes each C860 and then runs this callback, so the items, the analytic lines
    // and the observations of one C860 stay together, in that order.
    EscreveLista(lista, LayoutC860(), RegistroC860Count, [this](const TRegistroC860& r) {
        WriteRegistroC870(r);
        WriteRegistroC890(r);
        WriteRegistroC895(r);
    });
    lista = TRegistroC860List();
}

void TBloco_C::WriteRegistroC870(const TRegistroC860& pai) {
    // Each C870 is followed by its own C880, written without a test for content, so one count
    // covers both records.
    EscreveLista(pai.RegistroC870, LayoutC870(), RegistroC870Count, [this](const TRegistroC870& r) {
        Linha(MontaLinha(*this, LayoutC880(), r.RegistroC880));
    });
}

void TBloco_C::WriteRegistroC890(const TRegistroC860& pai) {
    EscreveLista(pai.RegistroC890, LayoutC890(), RegistroC890Count, semFilhos);
}

void TBloco_C::WriteRegistroC895(const TRegistroC860& pai) {
    // Same version gate as C855: before 116 neither C895 nor its C897 is written.
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    EscreveLista(pai.RegistroC895, LayoutC895(), RegistroC895Count,
                 [this](const TRegistroC895& r) { WriteRegistroC897(r); });
}

void TBloco_C::WriteRegistroC897(const TRegistroC895& pai) {
    EscreveLista(pai.RegistroC897, LayoutC897(), RegistroC897Count, semFilhos);
}

}  // namespace tools::sped::efd
