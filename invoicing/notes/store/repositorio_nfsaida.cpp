/*
 * Saves an outgoing invoice draft in one transaction, by comparing the draft as it was loaded with
 * the draft as it now stands. Gravar runs the validations, writes the header to obtain the note
 * number, then passes that number to the writers of items, details and serial number links. Those
 * writers throw when the database does not match the loaded draft and leave commit and rollback to
 * Gravar. The header row is locked and compared column by column, while detail updates and deletes
 * carry the old values in their where clause. The column lists supply both the SQL text and the
 * parameter names, so one list decides what is compared and written.
 */
#include "invoicing/notes/store/repositorio_nfsaida.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <array>

#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/store/devolucao_venda.h"
#include "invoicing/notes/store/fotografia_glp.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/regras_fiscais_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/db/write_transaction.h"

namespace invoicing {

using framework::EInvalidOpException;
using platform::base::Currency;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Splits on any run of blanks, semicolons or commas and drops empty parts. The long lists below
// are adjacent literals joined by the compiler, so each piece needs its trailing space, or the
// last name of one line would fuse with the first of the next.
QStringList Lista(const char* texto) {
    return QString::fromLatin1(texto).split(QRegularExpression(QStringLiteral("[\\s;,]+")),
                                            Qt::SkipEmptyParts);
}

// The columns of the detail tables written by the generic writer, in the order of
// TDetalheNFSaida (up to the import additions).
struct TColunasDetalhe {
    // These names go straight into the SQL text. The serie and numero fields hold the columns that
    // identify the note, which differ by table: TBNFSAIDAPAGAMENTO uses ID_NF where
    // TBNFSAIDADUPLICATA uses ID_NFSAIDA.
    const char* tabela;
    const char* serie;
    const char* numero;
    // Keys are separated by semicolons and data columns by blanks, because GravarDetalheNFSaida
    // splits the two strings differently. A blank between two keys would leave them as one wrong
    // name.
    const char* chaves;
    const char* dados;
};
// The position of an entry is cast to TDetalheNFSaida when the details are saved, so inserting or
// moving an entry means changing the enum in step. An empty data list, as in TBNFSAIDA_CUPOM,
// means that the rows are inserted or deleted but not updated.
constexpr std::array<TColunasDetalhe, 9> kDetalhes = {{
    {"TBNFSAIDADUPLICATA", "SERIE", "ID_NFSAIDA", "NUMERO_DOCUMENTO", "DT_VENCIMENTO VALOR"},
    {"TBNFSAIDACARTAO", "SERIE", "ID_NFSAIDA", "CTC_PARCNUMERO",
     "CTC_AUTORIZACAO CTC_DTVENCIMENTO CTC_IDCARTAO CTC_NSU CTC_VALOR"},
    {"TBNFSAIDACHEQUE", "SERIE", "ID_NFSAIDA", "CHR_AGENCIA;CHR_CONTA;CHR_IDBANCO;CHR_NUMCHEQUE",
     "CHR_DTVENCIMENTO CHR_OBSERVACAO CHR_VALOR"},
    {"TBNFSAIDAPAGAMENTO", "SERIE", "ID_NF", "ID_FORMA_PAGAMENTO", "VALOR"},
    {"TBNFSAIDA_CUPOM", "SERIE", "ID_NFSAIDA", "ECF;COO", ""},
    {"TBNFSAIDA_NFEREFERENCIADA", "SERIE", "ID_NFSAIDA", "CHAVE", "SITUACAO FINALIDADE"},
    {"TBNFSAIDA_NFEREFERENCIADA_M", "NFS_SERIE", "NFS_IDNFSAIDA", "SERIE;NUMERO",
     "DT_EMISSAO UF CNPJ"},
    {"TBNFSAIDA_CPFCNPJ_AUTORIZADOS", "SERIE", "ID_NFSAIDA", "CPF_CNPJ", ""},
    {"TBNFSAIDA_DI_ADICOES", "NF_SERIE", "NF_ID", "NUMERO_ADICAO;SEQUENCIAL",
     "CODIGO_FABRICANTE NUMERO_ITEM_PEDIDO NUMERO_PEDIDO VL_DESCONTO"},
}};

// Used by Gravar for lock conflicts whose own message does not already speak of another station.
const QString kOutraEstacao =
    QStringLiteral("Outra estação está gravando uma nota fiscal. Aguarde e tente novamente.");

// Holds one step for the whole process and returns it by reference, so that the setter can replace
// it and Gravar can read it. An empty function means there is no step to run.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// A null must be sent as a cleared parameter, so that the column receives SQL NULL.
void Definir(platform::db::Param& p, const QVariant& v) {
    if (v.isNull())
        p.Clear();
    else
        p.SetValue(v);
}

// Currency is a registered type rather than a built-in one, so it has no constant to use as a case
// label and is tested in the default branch.
bool Numerico(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return v.metaType() == QMetaType::fromType<Currency>();
    }
}

// Brings a number of another type to Currency, so that both sides of a comparison have gone
// through the same rounding.
Currency ComoMoeda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

// Builds the column lists of the SQL statements. For the names A and B, a prefix ":" and an empty
// suffix give ":A, :B", while an empty prefix and the suffix " = :%1" give "A = :A, B = :B". The
// empty suffix skips arg, which expects a place marker in the text.
QString ListaUnida(const QStringList& nomes, const QString& antes, const QString& depois,
                   const QString& separador) {
    QStringList r;
    for (const QString& n : nomes)
        r << antes + n + (depois.isEmpty() ? depois : depois.arg(n));
    return r.join(separador);
}

// The row of `t` at `posicao` as the values of `campos`.
QVariantList Valores(const MemoryTable& t, int posicao, const QStringList& campos) {
    QVariantList r;
    for (const QString& c : campos) {
        const int i = t.FieldIndex(c);
        // A column the table does not have yields a null instead of shortening the list, so
        // positions in the result keep matching positions in `campos`.
        r << (i < 0 ? QVariant() : t.ValueAt(posicao, i));
    }
    return r;
}

// Named columns of a table, their positions looked up once for all its rows.
class TColunasTabela {
public:
    // Keeps a reference to the table, which must outlive this object, but copies the names, so a
    // temporary list may be passed. The positions are those found now; the table's columns must
    // not change afterwards.
    TColunasTabela(const MemoryTable& t, const QStringList& nomes) : FTabela(t), FNomes(nomes) {
        for (const QString& n : nomes)
            FPosicoes << t.FieldIndex(n);
    }
    const QStringList& Nomes() const { return FNomes; }
    int Linhas() const { return FTabela.RecordCount(); }
    // Values come in the order of the names given to the constructor, with a null for a column
    // that was not found. Procurar and the parameter binding rely on that order.
    QVariantList Valores(int posicao) const {
        QVariantList r;
        r.reserve(FPosicoes.size());
        for (int i : FPosicoes)
            r << (i < 0 ? QVariant() : FTabela.ValueAt(posicao, i));
        return r;
    }

private:
    const MemoryTable& FTabela;
    QStringList FNomes;
    QVector<int> FPosicoes;
};

// The row of `chaves`' table whose key values are `valores`; -1 when none.
int Procurar(const TColunasTabela& chaves, const QVariantList& valores) {
    // Scans from the first row and returns the first match. `valores` must hold the key values in
    // the same order and number as the columns of `chaves`, since they are paired by index.
    for (int p = 0; p < chaves.Linhas(); ++p) {
        const QVariantList v = chaves.Valores(p);
        bool iguais = true;
        for (int k = 0; k < v.size() && iguais; ++k)
            iguais = CamposIguais(v[k], valores[k]);
        if (iguais)
            return p;
    }
    return -1;
}

// Ends a pending edit or insert, so that the row the user was still typing in is part of what is
// compared and written.
void PostarPendente(MemoryTable& t) {
    if (t.State() != MemoryTable::RowState::Browse)
        t.Post();
}

// Zero affected rows means that the where clause, which includes the old values, no longer finds
// the row: someone else changed or removed it. The exception makes Gravar roll the whole save
// back.
void ExigirUmaLinha(Query& q, const QString& tabela) {
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw EInvalidOpException(
            QString::fromUtf8(
                "Os dados de %1 mudaram durante a edição. Reabra a nota para conferir os dados.")
                .arg(tabela));
}

// The LPG line whose withheld tax the user confirmed: its update runs with RTC_GLP_CONFIRMA
// set, so that the database replaces the stored withheld row.
bool RetencaoGLPConfirmada(TRascunhoNFSaidaFireDAC* rascunho, const MemoryTable& itens,
                           int posicao) {
    // The writers of the other detail tables pass a null draft, which means no confirmation can
    // apply.
    if (!rascunho)
        return false;
    const QVariantList v =
        Valores(itens, posicao,
                {QStringLiteral("NFSI_IDNFSAIDAITEM"), QStringLiteral("NFSI_COMB_CODANP"),
                 QStringLiteral("CCLASSTRIB")});
    // All three must hold: the user confirmed this item number, and the line as it stands now
    // still carries this product code and this classification. Changing either code after
    // confirming therefore cancels the effect of the confirmation.
    return rascunho->RetencaoConfirmada(v[0].toInt()) && v[1].toLongLong() == 210203001 &&
           v[2].toString().trimmed() == QLatin1String("620006");
}

// Sets a Firebird context variable that lives until the transaction ends, which is why the caller
// has to clear it after the one update it is meant for. RDB$DATABASE has a single row, so the
// function is called once. A null value removes the variable.
void DefinirConfirmacaoGLP(platform::db::Connection& conexao, const QVariant& valor) {
    Query q(conexao);
    q.SetSQL(
        QStringLiteral("select RDB$SET_CONTEXT('USER_TRANSACTION', 'RTC_GLP_CONFIRMA', :Valor) "
                       "from RDB$DATABASE"));
    if (valor.isNull())
        q.ParamByName(QStringLiteral("Valor")).Clear();
    else
        q.ParamByName(QStringLiteral("Valor")).SetAsString(valor.toString());
    q.Open();
    q.Close();
}

}  // namespace

// The one list behind the select, the comparison, the insert and the update of the header. Series,
// number and NFS_SITUACAO are left out because the statements name them separately. The list is
// built on the first call and shared afterwards.
const QStringList& ColunasCabecalhoNFSaida() {
    static const QStringList colunas = [] {
        QStringList c = Lista(
            "NFS_TIPO NFS_IDTIPODOCUMENTO NFS_APRAZO NFS_FINALIDADE NFS_NATUREZAOPERACAO "
            "NFS_IDCLIENTE NFS_DTEMISSAO NFS_DTSAIDA NFS_HRSAIDA NFS_BSICMSIPI NFS_BSICMSFRETE "
            "NFS_BSICMSDESPESAS NFS_BSICMSSEGURO NFS_VLRBASEICMS NFS_VLRICMS NFS_VLRBASEST "
            "NFS_VLRST NFS_VLRIPI NFS_VLRPIS NFS_VLRCOFINS NFS_IRRF_ALIQUOTA NFS_IRRF_BC "
            "NFS_IRRF_VLIMPOSTO NFS_ISSQN_VLBC NFS_ISSQN_VLSERVICO NFS_ISSQN_VLISS "
            "NFS_ISSQN_VLPIS NFS_ISSQN_VLCOFINS NFS_VLRFRETE NFS_VLRSEGURO NFS_VLRDESPESA "
            "NFS_VLRDESCONTO NFS_VLRPRODUTO NFS_VLRNOTAFISCAL NFS_DTVENCFATURA "
            "NFS_IDTRANSPORTADORA NFS_TPFRETE NFS_TCARPLACA NFS_VOLQUANTIDADE NFS_VOLESPECIE "
            "NFS_VOLMARCA NFS_VOLNUMERO NFS_VOLPESOBRUTO NFS_VOLPESOBRUUNID NFS_VOLPESOLIQUIDO "
            "NFS_VOLPESOLIQUNID NFS_COMPLEMENTO NFS_OBSERVACAO NFS_IDPARCELAMENTO "
            "NFS_NFE_TIPOEMISSAO NFS_NFE_SCAN_DTHR NFS_NFE_SCAN_JUSTIF NFS_VL_CREDITO_SN "
            "NFS_NFE_CNF NFS_IDVENDEDOR NFS_VLRII NFS_DI_NUMERO NFS_DI_DT_REGISTRO "
            "NFS_DI_DESEMBARACO_LOCAL NFS_DI_DESEMBARACO_UF NFS_DI_DESEMBARACO_DATA "
            "NFS_DI_CODIGO_EXPORTADOR NFS_GERA_FINANCEIRO NFS_CONSUMIDORFINAL NFS_VLRFCP "
            "NFS_VLRICMSUFDEST NFS_VLRICMSUFREMET NFS_MODULO_ORIGEM NFS_SPEDFISCAL "
            "NFS_SPEDCONTRIBUICOES NFS_IPI_VDEVOL NFS_EXPORTA_UF_EMBARQUE "
            "NFS_EXPORTA_LOCAL_EMBARQUE NFS_DESTINO NFS_INDPRESENCA");
        // Adds the twelve address columns once per place, for example ENTREGA_CIDADE and
        // RETIRADA_CIDADE.
        for (const char* lugar : {"ENTREGA_", "RETIRADA_"})
            for (const QString& s : Lista("RAZAOSOCIAL CNPJCPF INSCESTRG ENDERECO NUMERO "
                                          "COMPLEMENTO BAIRRO CIDADE UF CEP FONE EMAIL"))
                c << QString::fromLatin1(lugar) + s;
        c << Lista("NF_VL_ICMS_DESON VL_BC_IBSCBS VL_IBSUF VL_IBSMUN VL_CBS");
        return c;
    }();
    return colunas;
}

// The data columns of an item. Its key, NFSI_IDNFSAIDAITEM, must stay out, because the writer
// receives keys separately and would otherwise name the column twice in the insert.
const QStringList& ColunasItemNFSaida() {
    static const QStringList colunas = Lista(
        "NFSI_ITEM_ORIGEM_DEV NFSI_IDPRODUTO NFSI_IDUNIDADE NFSI_QUANTIDADE NFSI_VLRUNITARIO "
        "NFSI_VLRDESCONTO NFSI_FRETE NFSI_SEGURO NFSI_DESPESAS NFSI_VLRTOTAL NFSI_IDCFOP "
        "NFSI_IDCSTA NFSI_IDCSTB NFSI_VLRALIQUOTA NFSI_BASEICMS NFSI_VLRBASEICMS NFSI_VLRICMS "
        "NFSI_SN_CSOSN NFSI_SN_ALIQCREDITO NFSI_SN_VLRCREDITO NFSI_ST_ALIQUOTA NFSI_ST_PCMVA "
        "NFSI_ST_PCADICIONADO NFSI_ST_BASECALC NFSI_ST_VLRBASEICMS NFSI_ST_VLRICMS "
        "NFSI_IPI_SITUACAO NFSI_IPI_ALIQUOTA NFSI_IPI_VLRBASE NFSI_IPI_VLRIMPOSTO "
        "NFSI_PIS_SITUACAO NFSI_PIS_ALIQUOTA NFSI_PIS_VLRBASE NFSI_PIS_VLRIMPOSTO "
        "NFSI_COFINS_SITUACAO NFSI_COFINS_ALIQUOTA NFSI_COFINS_VLRBASE NFSI_COFINS_VLRIMPOSTO "
        "NFSI_OBSERVACAO NFS_PEDIDO_NUMERO NFS_PEDIDO_ITEM NFSI_PIS_IDNATUREZA_RECEITA "
        "NFSI_COFINS_IDNATUREZA_RECEITA NFSI_II_VLBASECALCULO NFSI_II_VLDESPESAS "
        "NFSI_II_VLIMPOSTO NFSI_II_VLIOF NFSI_COMB_CODANP NFSI_COMB_CODIF NFSI_COMB_QTFATURADA "
        "NFSI_COMB_UFCONSUMO NFSI_COMB_CIDE_BC NFSI_COMB_CIDE_ALIQUOTA NFSI_COMB_CIDE_IMPOSTO "
        "NFSI_CUPOM_ECF NFSI_CUPOM_COO NFSI_CEST NFSI_V_BC_UF_DEST NFSI_P_FCP_UF_DEST "
        "NFSI_P_ICMS_UF_DEST NFSI_P_ICMS_INTER NFSI_P_ICMS_INTER_PART NFSI_V_FCP_UF_DEST "
        "NFSI_V_ICMS_UF_DEST NFSI_V_ICMS_UF_REMET NFSI_PESOLIQUIDO NFSI_PESOBRUTO NFSI_IPI_BASE "
        "NFSI_PIS_BASE NFSI_COFINS_BASE NFSI_GAS_PGLP NFSI_GAS_PGNN NFSI_GAS_PGNI "
        "NFSI_GAS_VPART NFSI_TRIB_GTIN NFSI_TRIB_UNID NFSI_TRIB_QT NFSI_TRIB_VLUNITARIO "
        "NFSI_VBCSTRET NFSI_VICMSSTRET NFSI_VBCSTDEST NFSI_VICMSSTDEST NFSI_PST "
        "NFSI_VICMSSUBSTITUTO NFSI_IPI_VDEVOL NFSI_IPI_PDEVOL NFSI_ARMA_TIPO NFSI_ARMA_SERIE "
        "NFSI_ARMA_CANO NFSI_ARMA_DESCR NFSI_CBENEF NFSI_VICMSDESON NFSI_MOTDESICMS CCLASSTRIB "
        "VL_BC_IBSCBS ALIQ_IBSUF VL_IBSUF ALIQ_IBSMUN VL_IBSMUN ALIQ_CBS VL_CBS "
        "RTC_MONO_IBS_RET RTC_MONO_CBS_RET");
    return colunas;
}

// Decides whether a value counts as changed. The loaded and the stored value may arrive in
// different types, so the order of the tests matters: nulls, then bytes, then numbers, then equal
// types, and text as the last resort.
bool CamposIguais(const QVariant& a, const QVariant& b) {
    // Null equals null alone. A null and a zero, or a null and an empty string held as a value,
    // count as different, which agrees with "is not distinct from" in the detail statements.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.metaType() == QMetaType::fromType<QByteArray>() ||
        b.metaType() == QMetaType::fromType<QByteArray>())
        return a.toByteArray() == b.toByteArray();
    if (Numerico(a) && Numerico(b)) {
        // Currency is tested before floating point, so a Double 10.1 against a Currency 10.1 is
        // compared as two Currency values and not as binary fractions.
        if (a.metaType() == QMetaType::fromType<Currency>() ||
            b.metaType() == QMetaType::fromType<Currency>())
            return ComoMoeda(a) == ComoMoeda(b);
        if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double ||
            a.metaType().id() == QMetaType::Float || b.metaType().id() == QMetaType::Float)
            return a.toDouble() == b.toDouble();
        // Integers of different widths meet here: an Int 5 and a LongLong 5 are equal although
        // their types differ.
        return a.toLongLong() == b.toLongLong();
    }
    if (a.metaType() == b.metaType())
        return a == b;
    // With different types that are not both numeric, the text decides, so the number 5 equals the
    // string "5".
    return a.toString() == b.toString();
}

// Writes the header row and returns the note number that the other writers need. An empty
// `original` means a new note, which is inserted; otherwise the stored row is locked, checked and
// updated. The tables come here as original then current, the reverse of the detail writers, and
// both have the same type, so the compiler will not notice a swap.
int GravarCabecalhoNFSaida(platform::db::Connection& conexao, MemoryTable& original,
                           MemoryTable& atual) {
    // The lock taken below and the number drawn for a new note must belong to the caller's
    // transaction, so none is started here.
    if (!conexao.InTransaction() || atual.IsEmpty())
        throw EInvalidOpException(
            QString::fromUtf8("Cabeçalho e transação de gravação são obrigatórios."));
    PostarPendente(atual);
    if (atual.RecNo() < 0)
        atual.First();
    const QStringList& colunas = ColunasCabecalhoNFSaida();
    const bool nova = original.IsEmpty();
    int serie = 0, numero = 0;
    // A new note takes its series from the draft, and its number is requested for that series and
    // the year of the issue date.
    if (nova) {
        serie = CampoInteiro(atual, QStringLiteral("NFS_SERIE"), 0);
        numero = ProximoNumeroNFSaida(conexao, serie,
                                      atual.Value(QStringLiteral("NFS_DTEMISSAO")).toDate().year());
    } else {
        if (original.RecNo() < 0)
            original.First();
        // For an edit the identity comes from the loaded note, so a series changed in the current
        // draft cannot redirect the update to another note.
        serie = CampoInteiro(original, QStringLiteral("NFS_SERIE"), 0);
        numero = CampoInteiro(original, QStringLiteral("NFS_IDNFSAIDA"), 0);
        // The stored row, locked, must still be the original one.
        Query t(conexao);
        // "with lock" holds the row until the transaction ends. Gravar opens the transaction
        // without waiting, so a row held by another station raises the conflict at once. The three
        // extra fields follow the list, which keeps field i aligned with colunas[i].
        try {
            t.Open(QStringLiteral("select %1, NFS_NFE_LOTE, NFS_NFE_STATUS_CODIGO, "
                                  "NFS_NFE_PROTOCOLO from TBNFSAIDA where NFS_SERIE = :Serie and "
                                  "NFS_IDNFSAIDA = :Numero and NFS_SITUACAO = 'A' with lock")
                       .arg(colunas.join(QStringLiteral(", "))),
                   {serie, numero});
        } catch (const platform::db::LockConflictError&) {
            // Gravar looks for the words "outra estação", in this exact case, to decide whether to
            // keep this message. Rewording it without them would replace it with the general text.
            throw platform::db::LockConflictError(
                QString::fromUtf8("A nota está sendo alterada em outra estação. Aguarde e tente "
                                  "novamente."));
        }
        // The query also filters on NFS_SITUACAO = 'A', so no row means that the note was removed
        // or has left that state since it was loaded.
        if (t.Eof())
            throw EInvalidOpException(
                QString::fromUtf8("A nota não está mais aberta para edição."));
        const QString lote = t.FieldByName(QStringLiteral("NFS_NFE_LOTE")).AsString().trimmed();
        const auto& status = t.FieldByName(QStringLiteral("NFS_NFE_STATUS_CODIGO"));
        // The null test is passed along with the integer so that a status that was not filled in
        // can be told from a stored zero.
        if (LoteAguardaConferencia(lote, status.AsInteger(), !status.IsNull()))
            throw EInvalidOpException(QString::fromUtf8("O lote %1 aguarda conferência. Consulte "
                                                        "a situação antes de editar a nota.")
                                          .arg(lote));
        if (!t.FieldByName(QStringLiteral("NFS_NFE_PROTOCOLO")).AsString().trimmed().isEmpty())
            throw EInvalidOpException(
                QString::fromUtf8("A nota possui protocolo fiscal e não pode ser editada."));
        // Compares what is stored now with what was loaded, not with the new values, so a change
        // made elsewhere in the meantime stops the save instead of being overwritten. The lock
        // keeps the row from changing between this check and the update, which is why the update
        // does not repeat the old values.
        for (int i = 0; i < colunas.size(); ++i)
            if (!CamposIguais(t.Fields(i).Value(), original.Value(colunas[i])))
                throw EInvalidOpException(QString::fromUtf8(
                    "O cabeçalho foi alterado por outra operação. Reabra a nota para conferir os "
                    "dados."));
        t.Close();
    }
    Query q(conexao);
    if (nova)
        q.SetSQL(
            QStringLiteral("insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, "
                           "%1) values (:Serie, :Numero, 'A', %2) returning NFS_IDNFSAIDA")
                .arg(colunas.join(QStringLiteral(", ")),
                     ListaUnida(colunas, QStringLiteral(":"), QString(), QStringLiteral(", "))));
    else
        q.SetSQL(QStringLiteral("update TBNFSAIDA set %1 where NFS_SERIE = :Serie and "
                                "NFS_IDNFSAIDA = :Numero and NFS_SITUACAO = 'A'")
                     .arg(ListaUnida(colunas, QString(), QStringLiteral(" = :%1"),
                                     QStringLiteral(", "))));
    q.ParamByName(QStringLiteral("Serie")).SetAsInteger(serie);
    q.ParamByName(QStringLiteral("Numero")).SetAsInteger(numero);
    // Parameters are named after their columns, so the same loop serves the insert and the update.
    for (const QString& c : colunas)
        Definir(q.ParamByName(c), atual.Value(c));
    // A fresh numeric code of the access key, never the note number.
    if (CampoInteiro(atual, QStringLiteral("NFS_NFE_CNF"), 0) < 1)
        q.ParamByName(QStringLiteral("NFS_NFE_CNF"))
            .SetAsInteger(dfe::util::GerarCodigoDFe(numero));
    // The insert is opened as a query because "returning" hands back a row. Reading the number
    // back confirms that the database stored the one that was requested, since the details are
    // about to be written under it.
    if (nova) {
        q.Open();
        if (q.Eof() || q.Fields(0).AsInteger() != numero)
            throw EInvalidOpException(
                QString::fromUtf8("O banco não confirmou o número da nova nota de saída."));
        q.Close();
    } else {
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw EInvalidOpException(
                QString::fromUtf8("O banco não confirmou a atualização da nota de saída."));
    }
    return numero;
}

// Saves one detail table by matching the rows of `original` and `atual` on their keys. A key found
// in the original alone is deleted, one found in both is updated if its data changed, and one
// found in the current rows alone is inserted. A changed key thus becomes a delete and an insert.
// `modo` is a bit mask that selects deletion, writing or both. The data columns come before the
// keys in the parameters, and `atual` before `original`.
void GravarDetalheNFSaida(platform::db::Connection& conexao, int serie, int numero,
                          TRascunhoNFSaidaFireDAC* rascunho, int modo, const QString& dados,
                          const QString& chaves, const QString& colunaNumero,
                          const QString& colunaSerie, const QString& tabela, MemoryTable& atual,
                          MemoryTable& original) {
    if (!conexao.InTransaction() || numero < 1)
        throw EInvalidOpException(
            QString::fromUtf8("A nota e a transação são obrigatórias para gravar os detalhes."));
    PostarPendente(atual);
    const QStringList colunas =
        dados.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QStringList chave = chaves.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The note's parameters are called SerieNota and NumeroNota to stay apart from the keys SERIE
    // and NUMERO of TBNFSAIDA_NFEREFERENCIADA_M, which are bound in the same statement.
    QStringList condicao{colunaSerie + QStringLiteral(" = :SerieNota"),
                         colunaNumero + QStringLiteral(" = :NumeroNota")};
    for (const QString& k : chave)
        condicao << k + QStringLiteral(" is not distinct from :") + k;
    // The old data values join the condition under the prefix ANT_. If VALOR goes from 100 to 120,
    // the update sets :VALOR to 120 and requires the stored value to be :ANT_VALOR, 100. "is not
    // distinct from" is used because "=" does not match a null with a null.
    for (const QString& c : colunas)
        condicao << c + QStringLiteral(" is not distinct from :ANT_") + c;
    const QString onde = condicao.join(QStringLiteral(" and "));
    const auto nota = [&](Query& q) {
        q.ParamByName(QStringLiteral("SerieNota")).SetAsInteger(serie);
        q.ParamByName(QStringLiteral("NumeroNota")).SetAsInteger(numero);
    };
    // The prefix chooses between new and old values: empty for keys and new data, ANT_ for the
    // values that must still be stored.
    const auto definirLinha = [](Query& q, const TColunasTabela& campos, int p,
                                 const QString& prefixo) {
        const QVariantList v = campos.Valores(p);
        for (int i = 0; i < v.size(); ++i)
            Definir(q.ParamByName(prefixo + campos.Nomes()[i]), v[i]);
    };
    const TColunasTabela chaveAtual(atual, chave), chaveOriginal(original, chave);
    const TColunasTabela dadosAtuais(atual, colunas), dadosOriginais(original, colunas);
    const TColunasTabela linhaOriginal(original, {QStringLiteral("NFSI_IDNFSAIDAITEM")});
    const bool itens = tabela.compare(QLatin1String("TBNFSAIDAITEM"), Qt::CaseInsensitive) == 0;

    // Deletions run before insertions, so the rows that were dropped are gone by the time new ones
    // enter.
    if (modo & mgExcluir) {
        Query excluir(conexao), grades(conexao);
        bool preparada = false;
        for (int p = 0; p < original.RecordCount(); ++p) {
            if (Procurar(chaveAtual, chaveOriginal.Valores(p)) >= 0)
                continue;
            // The statements are set at the first row that needs them, then reused with new
            // parameters. A table without deletions sends nothing.
            if (!preparada) {
                excluir.SetSQL(QStringLiteral("delete from %1 where %2").arg(tabela, onde));
                grades.SetSQL(
                    QStringLiteral("delete from TBNFSAIDA_GRADE where SERIE_NF = :Serie "
                                   "and ID_NF = :Numero and ID_ITEM = :Item"));
                preparada = true;
            }
            // The grade rows of an item go before the item itself. Their count is not checked,
            // because an item may have none left or none at all.
            if (itens) {
                grades.ParamByName(QStringLiteral("Serie")).SetAsInteger(serie);
                grades.ParamByName(QStringLiteral("Numero")).SetAsInteger(numero);
                Definir(grades.ParamByName(QStringLiteral("Item")),
                        linhaOriginal.Valores(p).first());
                grades.ExecSQL();
            }
            // The delete also demands the old data values, so a row altered elsewhere is refused
            // rather than silently removed.
            nota(excluir);
            definirLinha(excluir, chaveOriginal, p, QString());
            definirLinha(excluir, dadosOriginais, p, QStringLiteral("ANT_"));
            ExigirUmaLinha(excluir, tabela);
        }
    }
    if (modo & mgIncluirAlterar) {
        Query alterar(conexao), incluir(conexao);
        bool alterarPronta = false, incluirPronta = false;
        for (int p = 0; p < atual.RecordCount(); ++p) {
            const int o = Procurar(chaveOriginal, chaveAtual.Valores(p));
            if (o >= 0) {
                // When the table consists of keys alone, a matching row has nothing to change, and
                // an update would have an empty set list.
                if (colunas.isEmpty())
                    continue;
                const QVariantList novos = dadosAtuais.Valores(p);
                const QVariantList antigos = dadosOriginais.Valores(o);
                bool mudou = false;
                for (int i = 0; i < novos.size() && !mudou; ++i)
                    mudou = !CamposIguais(novos[i], antigos[i]);
                // Rows the user did not change send no statement, so their stored values are not
                // compared either.
                if (!mudou)
                    continue;
                if (!alterarPronta) {
                    alterar.SetSQL(QStringLiteral("update %1 set %2 where %3")
                                       .arg(tabela,
                                            ListaUnida(colunas, QString(), QStringLiteral(" = :%1"),
                                                       QStringLiteral(", ")),
                                            onde));
                    alterarPronta = true;
                }
                nota(alterar);
                definirLinha(alterar, chaveAtual, p, QString());
                definirLinha(alterar, dadosAtuais, p, QString());
                // `o` is the row's position in the original table and may differ from `p`, for
                // example after an earlier line was deleted.
                definirLinha(alterar, dadosOriginais, o, QStringLiteral("ANT_"));
                // The context variable is raised for this single update, so that the following
                // lines are not taken as confirmed.
                const bool confirmar = itens && RetencaoGLPConfirmada(rascunho, atual, p);
                if (confirmar)
                    DefinirConfirmacaoGLP(conexao, QStringLiteral("1"));
                // On failure the variable is cleared as well, since it belongs to the transaction
                // and not to the statement, and the first error goes on to the caller.
                try {
                    ExigirUmaLinha(alterar, tabela);
                } catch (...) {
                    if (confirmar)
                        DefinirConfirmacaoGLP(conexao, QVariant());
                    throw;
                }
                if (confirmar)
                    DefinirConfirmacaoGLP(conexao, QVariant());
            } else {
                if (!incluirPronta) {
                    // Keys come first, then data, and the same order serves the column list and
                    // the values list of the insert.
                    const QStringList todas = chave + colunas;
                    incluir.SetSQL(QStringLiteral("insert into %1 (%2, %3, %4) values (:SerieNota, "
                                                  ":NumeroNota, %5)")
                                       .arg(tabela, colunaSerie, colunaNumero,
                                            todas.join(QStringLiteral(", ")),
                                            ListaUnida(todas, QStringLiteral(":"), QString(),
                                                       QStringLiteral(", "))));
                    incluirPronta = true;
                }
                nota(incluir);
                definirLinha(incluir, chaveAtual, p, QString());
                definirLinha(incluir, dadosAtuais, p, QString());
                ExigirUmaLinha(incluir, tabela);
            }
        }
    }
}

// Three passes, because grade rows depend on their items: dropped grades are deleted first, then
// the items are fully saved, and last the grades are inserted or updated, when the items they
// point to exist. Merging the two grade passes would put one of them on the wrong side of the
// items.
void GravarItensNFSaida(platform::db::Connection& conexao, int serie, int numero,
                        TRascunhoNFSaidaFireDAC& atual, TRascunhoNFSaidaFireDAC& original) {
    MemoryTable& grades = atual.ObterDetalhe(TDetalheNFSaida::dnGrades);
    MemoryTable& gradesOriginais = original.ObterDetalhe(TDetalheNFSaida::dnGrades);
    const QString serieGrade = QStringLiteral("SERIE_NF"), numeroGrade = QStringLiteral("ID_NF");
    GravarDetalheNFSaida(conexao, serie, numero, nullptr, mgExcluir, QStringLiteral("QUANTIDADE"),
                         QStringLiteral("ID_ITEM;ID_GRADE"), numeroGrade, serieGrade,
                         QStringLiteral("TBNFSAIDA_GRADE"), grades, gradesOriginais);
    // The item pass is the one that passes the draft, since the LPG confirmation concerns item
    // lines. The columns are joined with blanks because the writer splits data columns on blanks.
    GravarDetalheNFSaida(conexao, serie, numero, &atual, mgTudo,
                         ColunasItemNFSaida().join(QLatin1Char(' ')),
                         QStringLiteral("NFSI_IDNFSAIDAITEM"), QStringLiteral("NFSI_IDNFSAIDA"),
                         QStringLiteral("NFSI_SERIE"), QStringLiteral("TBNFSAIDAITEM"),
                         atual.FItens, original.FItens);
    GravarDetalheNFSaida(conexao, serie, numero, nullptr, mgIncluirAlterar,
                         QStringLiteral("QUANTIDADE"), QStringLiteral("ID_ITEM;ID_GRADE"),
                         numeroGrade, serieGrade, QStringLiteral("TBNFSAIDA_GRADE"), grades,
                         gradesOriginais);
}

// Goes through kDetalhes and uses the index as the detail type. Grades and serial numbers are not
// saved here, since they have their own writers.
void GravarDetalhesNFSaida(platform::db::Connection& conexao, int serie, int numero,
                           TRascunhoNFSaidaFireDAC& atual, TRascunhoNFSaidaFireDAC& original) {
    for (std::size_t i = 0; i < kDetalhes.size(); ++i) {
        const TColunasDetalhe& d = kDetalhes[i];
        const auto tipo = static_cast<TDetalheNFSaida>(i);
        GravarDetalheNFSaida(conexao, serie, numero, nullptr, mgTudo, QString::fromLatin1(d.dados),
                             QString::fromLatin1(d.chaves), QString::fromLatin1(d.numero),
                             QString::fromLatin1(d.serie), QString::fromLatin1(d.tabela),
                             atual.ObterDetalhe(tipo), original.ObterDetalhe(tipo));
    }
}

// Serial numbers are rows that belong to the products, so saving a note does not insert or delete
// them; it sets or clears their link to the note. Links dropped from the draft are released first,
// then the new ones are attached. Rows present in both tables are left alone.
void GravarNumerosSerieNFSaida(platform::db::Connection& conexao, int serie, int numero,
                               MemoryTable& atual, MemoryTable& original) {
    if (!conexao.InTransaction() || numero < 1)
        throw EInvalidOpException(QString::fromUtf8(
            "A nota e a transação são obrigatórias para gravar os números de série."));
    PostarPendente(atual);
    const QStringList chave{QStringLiteral("ID_PRODUTO"), QStringLiteral("NUMERO_SERIE")};
    // Both statements use the same four parameter names, which lets one lambda serve them.
    // Anything other than one affected row means that the serial number is no longer in the
    // expected state, and the save stops.
    const auto vincular = [&](Query& q, const QVariantList& v) {
        q.ParamByName(QStringLiteral("Produto")).SetValue(v[0]);
        q.ParamByName(QStringLiteral("NumeroSerie")).SetValue(v[1]);
        q.ParamByName(QStringLiteral("Nota")).SetAsInteger(numero);
        q.ParamByName(QStringLiteral("Serie")).SetAsInteger(serie);
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw EInvalidOpException(
                QString::fromUtf8(
                    "O vínculo do número de série %1 mudou. Reabra a nota para conferir os dados.")
                    .arg(v[1].toString().trimmed()));
    };
    Query soltar(conexao);
    // The link is cleared where it still points to this very note, so a number that has since
    // moved to another note is not released from it.
    soltar.SetSQL(QStringLiteral(
        "update TBPRODUTO_NUMSERIE S set S.ID_NFVENDA = null, S.ID_NFVENDA_SERIE = null where "
        "S.ID_PRODUTO = :Produto and S.NUMERO_SERIE = :NumeroSerie and S.ID_NFVENDA = :Nota and "
        "S.ID_NFVENDA_SERIE = :Serie"));
    const TColunasTabela chaveAtual(atual, chave), chaveOriginal(original, chave);
    for (int p = 0; p < original.RecordCount(); ++p) {
        const QVariantList v = chaveOriginal.Valores(p);
        if (Procurar(chaveAtual, v) < 0)
            vincular(soltar, v);
    }
    Query prender(conexao);
    // A serial number can be attached if it is free and its purchase note exists and is not
    // cancelled. The test is part of the update, so no separate read can go stale before the
    // write.
    prender.SetSQL(QStringLiteral(
        "update TBPRODUTO_NUMSERIE S set S.ID_NFVENDA = :Nota, S.ID_NFVENDA_SERIE = :Serie where "
        "S.ID_PRODUTO = :Produto and S.NUMERO_SERIE = :NumeroSerie and S.ID_NFVENDA is null and "
        "exists (select 1 from TBNFENTRADA N where N.NFE_IDNFENTRADA = S.ID_NFCOMPRA and "
        "N.NFE_CANCELADO = 'N')"));
    for (int p = 0; p < atual.RecordCount(); ++p) {
        const QVariantList v = chaveAtual.Valores(p);
        if (Procurar(chaveOriginal, v) < 0)
            vincular(prender, v);
    }
}

// Replaces the step for every later save in the process; passing an empty function removes it.
void DefinirAntesDeConfirmarGravacaoNFSaida(std::function<void()> passo) {
    AntesDeConfirmar() = std::move(passo);
}

TRepositorioGravacaoNFSaida::TRepositorioGravacaoNFSaida(TRascunhoNFSaidaFireDAC& original,
                                                         TRascunhoNFSaidaFireDAC& atual,
                                                         const QString& definicao)
    : FOriginal(original), FAtual(atual), FDefinicao(definicao) {}

// Runs the whole save on a connection of its own and returns the note number. Errors before the
// commit roll everything back and reach the caller, while an error in the commit itself is
// reported by a separate exception type.
int TRepositorioGravacaoNFSaida::Gravar() {
    MemoryTable& cabecalho = FAtual.FCabecalho;
    PostarPendente(cabecalho);
    PostarPendente(FAtual.FItens);
    int serie = CampoInteiro(cabecalho, QStringLiteral("NFS_SERIE"), 0);
    // An existing note keeps the series it was loaded with, the same choice that
    // GravarCabecalhoNFSaida makes, so details and header go to the same note.
    if (!FOriginal.FCabecalho.IsEmpty()) {
        FOriginal.FCabecalho.First();
        serie = CampoInteiro(FOriginal.FCabecalho, QStringLiteral("NFS_SERIE"), 0);
    }
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::TransactionOptions o = conexao->DefaultTransactionOptions();
    // A row locked by another station must fail at once with a message, not leave the user waiting
    // for that other save to finish.
    o.wait = false;
    int numero = 0;
    try {
        conexao->StartTransaction(o);
        MemoryTable& referencias = FAtual.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
        // Both validations come before the header is written and use the same transaction as the
        // writers, so a refusal costs no more than a rollback.
        ValidarRegrasFiscaisNFSaida(*conexao, cabecalho, FAtual.FItens, FAtual.PossuiCobranca(),
                                    referencias);
        ValidarDevolucaoVenda(*conexao, serie, FOriginal, FAtual);
        // The number is known from here on. For a new note it does not exist earlier, so the
        // remaining writers cannot be moved above this call.
        numero = GravarCabecalhoNFSaida(*conexao, FOriginal.FCabecalho, cabecalho);
        GravarItensNFSaida(*conexao, serie, numero, FAtual, FOriginal);
        GravarDetalhesNFSaida(*conexao, serie, numero, FAtual, FOriginal);
        GravarNumerosSerieNFSaida(*conexao, serie, numero,
                                  FAtual.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie),
                                  FOriginal.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie));
        // Receives the connection and the note's identity but no draft, so it has to follow the
        // writers to find this save's rows.
        GravarFotografiasMonofasicas(*conexao, serie, numero);
        // Runs after all the writes and before the commit. If the step throws, the transaction is
        // rolled back like any other failure.
        if (const std::function<void()> passo = AntesDeConfirmar())
            passo();
    } catch (const platform::db::LockConflictError& e) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The conflict is what is reported.
        }
        // The note's own row has its own text; the company row, the origin or the billing
        // another save holds are told alike.
        const QString texto = e.Mensagem().contains(QString::fromUtf8("outra estação"))
                                  ? e.Mensagem()
                                  : kOutraEstacao;
        // Throws the same type with a text for the user, so callers can still tell a lock conflict
        // from a refused save.
        throw platform::db::LockConflictError(texto);
    } catch (...) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The refusal is what is reported; the server drops the transaction with the link.
        }
        throw;
    }
    // The commit has its own block because its failure is of another kind: the server may have
    // completed it before the link broke. Whether the note was stored is then unknown, so no
    // rollback is tried.
    try {
        conexao->Commit();
    } catch (const std::exception& e) {
        const QString texto = platform::db::ErrorText(e);
        platform::db::CloseAfterLostCommit(*conexao);
        // A distinct type lets callers treat this apart from a refusal. Repeating a save of a new
        // note without checking could store it twice, under two numbers, hence the advice to
        // refresh the list first.
        throw EGravacaoNFSaidaIndeterminada(
            QString::fromUtf8("Não foi possível confirmar a gravação da nota %1, série %2. "
                              "Atualize a lista e confira os dados antes de repetir. %3")
                .arg(numero)
                .arg(serie)
                .arg(texto));
    }
    conexao->Close();
    return numero;
}

std::shared_ptr<IRepositorioGravacaoNFSaida> CriarRepositorioGravacaoNFSaida(
    TRascunhoNFSaidaFireDAC& original, TRascunhoNFSaidaFireDAC& atual, const QString& definicao) {
    return std::make_shared<TRepositorioGravacaoNFSaida>(original, atual, definicao);
}

// Applies the fiscal rules to a note as it is stored, by loading it into a draft of its own. It
// returns normally when the rules accept the note and passes on the exception when they do not.
void ValidarRegrasFiscaisNotaGravada(const TIdentidadeNFSaida& nota, const QString& definicao) {
    TRascunhoNFSaidaFireDAC rascunho(nota.Serie, nota.Numero, definicao);
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    conexao->StartTransaction(conexao->DefaultTransactionOptions());
    try {
        ValidarRegrasFiscaisNFSaida(*conexao, rascunho.FCabecalho, rascunho.FItens,
                                    rascunho.PossuiCobranca(),
                                    rascunho.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas));
    } catch (...) {
        conexao->Rollback();
        throw;
    }
    // The transaction ends in a rollback on success too, because this is a check and has nothing
    // to keep.
    conexao->Rollback();
}

}  // namespace invoicing
