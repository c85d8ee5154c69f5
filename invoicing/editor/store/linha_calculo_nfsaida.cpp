/*
 * Copies an item's values between the table's row and the struct of the tax calculation, in both
 * directions. Two macro lists name the fields once, and the reading and the writing function each
 * expand them with macros of their own, so an entry added to a list is carried both ways. Neither
 * function moves to another row or posts the change; that stays with the caller.
 */
#include "invoicing/editor/store/linha_calculo_nfsaida.h"

#include "invoicing/rules/store/campos_tabela.h"
#include "platform/db/memory_table.h"

namespace invoicing {

using platform::db::MemoryTable;

namespace {

// The money columns of the row, by the calculation's field of the same name.
#define BO_MOEDAS(X)           \
    X(NFSI_VLRTOTAL)           \
    X(NFSI_FRETE)              \
    X(NFSI_SEGURO)             \
    X(NFSI_DESPESAS)           \
    X(NFSI_BASEICMS)           \
    X(NFSI_VLRALIQUOTA)        \
    X(NFSI_VLRBASEICMS)        \
    X(NFSI_VLRICMS)            \
    X(NFSI_SN_ALIQCREDITO)     \
    X(NFSI_SN_VLRCREDITO)      \
    X(NFSI_IPI_BASE)           \
    X(NFSI_IPI_ALIQUOTA)       \
    X(NFSI_IPI_VLRBASE)        \
    X(NFSI_IPI_VLRIMPOSTO)     \
    X(NFSI_IPI_PDEVOL)         \
    X(NFSI_IPI_VDEVOL)         \
    X(NFSI_PIS_BASE)           \
    X(NFSI_PIS_ALIQUOTA)       \
    X(NFSI_PIS_VLRBASE)        \
    X(NFSI_PIS_VLRIMPOSTO)     \
    X(NFSI_COFINS_BASE)        \
    X(NFSI_COFINS_ALIQUOTA)    \
    X(NFSI_COFINS_VLRBASE)     \
    X(NFSI_COFINS_VLRIMPOSTO)  \
    X(NFSI_VICMSDESON)         \
    X(NFSI_ST_BASECALC)        \
    X(NFSI_ST_ALIQUOTA)        \
    X(NFSI_ST_PCMVA)           \
    X(NFSI_ST_PCADICIONADO)    \
    X(NFSI_ST_VLRBASEICMS)     \
    X(NFSI_ST_VLRICMS)         \
    X(NFSI_V_BC_UF_DEST)       \
    X(NFSI_P_ICMS_UF_DEST)     \
    X(NFSI_P_ICMS_INTER)       \
    X(NFSI_P_ICMS_INTER_PART)  \
    X(NFSI_P_FCP_UF_DEST)      \
    X(NFSI_V_ICMS_UF_DEST)     \
    X(NFSI_V_ICMS_UF_REMET)    \
    X(NFSI_V_FCP_UF_DEST)      \
    X(NFSI_II_VLBASECALCULO)   \
    X(NFSI_II_VLDESPESAS)      \
    X(NFSI_II_VLIMPOSTO)       \
    X(NFSI_II_VLIOF)           \
    X(NFSI_COMB_CIDE_BC)       \
    X(NFSI_COMB_CIDE_ALIQUOTA) \
    X(NFSI_COMB_CIDE_IMPOSTO)  \
    X(VL_BC_IBSCBS)            \
    X(VL_IBSUF)                \
    X(VL_IBSMUN)               \
    X(VL_CBS)

// The text columns: the calculation's field and the row's column.
#define BO_TEXTOS(X)                    \
    X(NFSI_SN_CSOSN, NFSI_SN_CSOSN)     \
    X(NFSI_IDCSTB, NFSI_IDCSTB)         \
    X(NFSI_IDCFOP, NFSI_IDCFOP)         \
    X(IPI_CST, NFSI_IPI_SITUACAO)       \
    X(PIS_CST, NFSI_PIS_SITUACAO)       \
    X(COFINS_CST, NFSI_COFINS_SITUACAO) \
    X(CCLASSTRIB, CCLASSTRIB)

// A CFOP column is an integer: the calculation reads its digits; empty for a null.
QString Texto(const MemoryTable& t, const QString& campo) {
    // The index test has to come first, so that Value is not asked for a column the table does not
    // have.
    if (t.FieldIndex(campo) < 0 || t.Value(campo).isNull())
        return QString();
    return t.Value(campo).toString().trimmed();
}

}  // namespace

TItemNFSaidaCalculo LerItemCalculoNFSaida(const MemoryTable& t) {
    TItemNFSaidaCalculo i;
// The field's name, turned into text, is the column's name, so a money entry must be spelled as
// both. The text entries give the two names apart: IPI_CST is filled from NFSI_IPI_SITUACAO.
#define BO_LER_MOEDA(c) i.c = CampoMoeda(t, QStringLiteral(#c));
#define BO_LER_TEXTO(c, coluna) i.c = Texto(t, QStringLiteral(#coluna));
    BO_MOEDAS(BO_LER_MOEDA)
    BO_TEXTOS(BO_LER_TEXTO)
#undef BO_LER_MOEDA
#undef BO_LER_TEXTO
    return i;
}

void GravarItemCalculoNFSaida(MemoryTable& t, const TItemNFSaidaCalculo& i) {
    // A value whose column is missing is dropped without notice, and the rest of the row is still
    // written.
    const auto moeda = [&t](const QString& coluna, Currency valor) {
        if (t.FieldIndex(coluna) >= 0)
            t.SetValue(coluna, QVariant::fromValue(valor));
    };
    // An empty text leaves a null column null, but it replaces a text already there, so a code
    // cleared by the calculation does not survive in the row.
    const auto texto = [&t](const QString& coluna, const QString& valor) {
        if (t.FieldIndex(coluna) < 0)
            return;
        // "5102" is stored as the number 5102 and an empty text as null, never as a CFOP of 0.
        if (coluna == QLatin1String("NFSI_IDCFOP"))
            t.SetValue(coluna, valor.isEmpty() ? QVariant() : QVariant(valor.toInt()));
        else
            t.SetValue(coluna,
                       valor.isEmpty() && t.Value(coluna).isNull() ? QVariant() : QVariant(valor));
    };
#define BO_GRAVAR_MOEDA(c) moeda(QStringLiteral(#c), i.c);
#define BO_GRAVAR_TEXTO(c, coluna) texto(QStringLiteral(#coluna), i.c);
    // Money columns are written even when the amount is zero, so one that was null before the
    // calculation holds zero afterwards.
    BO_MOEDAS(BO_GRAVAR_MOEDA)
    BO_TEXTOS(BO_GRAVAR_TEXTO)
#undef BO_GRAVAR_MOEDA
#undef BO_GRAVAR_TEXTO
}

}  // namespace invoicing
