/*
 * Checks, saves, loads, calculates and deletes received cheques kept in TBCHEQUERECEB. A save
 * passes through GravarChequeRecebido, which refuses an incomplete or inconsistent draft before
 * the persistence object is called; Gravar then supplies the SQL, bindings and messages to the
 * shared single-transaction save. Loading ends in CalcularCamposCheque, whose interest, discount
 * and total columns exist only in the memory table and are never written back here. Both the
 * update and the delete demand CHR_SITUACAO = 'A', so a cheque that has left that state stays
 * untouched even if it changed after the user opened it.
 */
#include "finance/cheques/store/cheque_recebido.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/gravacao_lancamento.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

namespace {

// An invalid QDate becomes a null QVariant, so a date left empty is stored as NULL.
QVariant DataOuNula(const QDate& Data) {
    return Data.isValid() ? QVariant(Data) : QVariant();
}

// The first name also serves as the marker for whether the columns exist, so the three must always
// be added together.
const char* const kCalculados[] = {"calc_VlrJuros", "calc_VlrDescontos", "calc_VlrTotal"};

}  // namespace

// Collects all the gaps instead of stopping at the first, so one message can name them together.
// Codes below 1 count as not chosen. The amounts, CMC7, history and remark are not required.
QStringList CamposObrigatoriosCheque(const TRascunhoChequeRecebido& r) {
    QStringList faltam;
    // Text made only of blanks counts as empty.
    const auto vazio = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (r.Cliente < 1)
        faltam << QStringLiteral("Cliente");
    if (r.Natureza < 1)
        faltam << QStringLiteral("Natureza");
    if (r.Banco < 1)
        faltam << QStringLiteral("Banco");
    if (vazio(r.Agencia))
        faltam << QString::fromUtf8("Agência");
    if (vazio(r.Conta))
        faltam << QStringLiteral("Conta");
    if (vazio(r.Numero))
        faltam << QString::fromUtf8("Número do cheque");
    if (!r.Emissao.isValid())
        faltam << QString::fromUtf8("Data de emissão");
    if (!r.Vencimento.isValid())
        faltam << QStringLiteral("Data de vencimento");
    if (vazio(r.TipoJuros))
        faltam << QStringLiteral("Tipo de juros");
    if (vazio(r.TaxaJuros))
        faltam << QStringLiteral("Taxa de juros");
    if (vazio(r.TipoDesconto))
        faltam << QStringLiteral("Tipo de desconto");
    return faltam;
}

qint64 GravarChequeRecebido(IPersistenciaChequeRecebido& Persistencia,
                            const TRascunhoChequeRecebido& r) {
    ExigirCamposObrigatorios(CamposObrigatoriosCheque(r));
    // Both dates are known to be valid here because the required-field check ran first. Equal
    // dates pass, so a cheque may fall due on its day of issue.
    if (r.Emissao > r.Vencimento)
        throw framework::EArgumentException(kMsgVencimentoChequeAntesEmissao);
    // The discount date is optional, and both limits are allowed. For a cheque issued on 1 March
    // and due on 31 March, 1 and 31 March pass while 1 April is refused.
    if (r.VencimentoDesconto.isValid() &&
        (r.Emissao > r.VencimentoDesconto || r.Vencimento < r.VencimentoDesconto))
        throw framework::EArgumentException(kMsgDescontoChequeForaPeriodo);
    return Persistencia.Gravar(r);
}

TFichaChequeRecebidoFireDAC::TFichaChequeRecebidoFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// The commit is a virtual step of its own, so a derived class can replace it without repeating the
// rest of the save.
void TFichaChequeRecebidoFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

// Only describes the save; the shared routine called at the end runs it for r.Codigo and returns
// the cheque's key.
qint64 TFichaChequeRecebidoFireDAC::Gravar(const TRascunhoChequeRecebido& r) {
    TGravacaoLancamento g;
    // An edit keeps who issued the cheque (CHR_EMITENTE, CHR_EMITCPFCNPJ): the editor
    // neither shows nor asks them, so clearing them would lose a third party's data.
    g.SqlAlteracao = QStringLiteral(
        "update TBCHEQUERECEB set CHR_IDCLIENTE = :CLIENTE,\r\n"
        "  CHR_IDNATLANCAMENTO = :NATUREZA, CHR_IDBANCO = :BANCO, CHR_AGENCIA = "
        ":AGENCIA, CHR_CONTA = :CONTA,\r\n"
        "  CHR_NUMCHEQUE = :NUMERO, CHR_DTEMISSAO = :EMISSAO, CHR_DTVENCIMENTO = "
        ":VENCIMENTO, CHR_VALOR = :VALOR,\r\n"
        "  CHR_TPJURO = :TIPO_JUROS, CHR_TPTAXAJURO = :TAXA_JUROS, CHR_VLRJURO = :JUROS, "
        "CHR_TPDESCONTO = :TIPO_DESCONTO,\r\n"
        "  CHR_VLRDESCONTO = :DESCONTO, CHR_DTVENCDESCONTO = :VENC_DESCONTO, "
        "CHR_HISTORICO = :HISTORICO,\r\n"
        "  CHR_CMC7 = :CMC7, CHR_OBSERVACAO = :OBSERVACAO, CHR_ORIGEM_MODULO = "
        "coalesce(CHR_ORIGEM_MODULO, 'MANUAL')\r\n"
        "where CHR_IDCHEQUEREC = :ID and CHR_SITUACAO = 'A'");
    // The state, the registration time and the origin are literals in the statement, so the draft
    // cannot influence them. The returning clause hands back the key the database generated.
    g.SqlInclusao = QStringLiteral(
        "insert into TBCHEQUERECEB (CHR_IDCLIENTE, CHR_IDNATLANCAMENTO, CHR_IDBANCO, "
        "CHR_AGENCIA, CHR_CONTA,\r\n"
        "  CHR_NUMCHEQUE, CHR_DTEMISSAO, CHR_DTVENCIMENTO, CHR_VALOR, CHR_TPJURO, "
        "CHR_TPTAXAJURO, CHR_VLRJURO,\r\n"
        "  CHR_TPDESCONTO, CHR_VLRDESCONTO, CHR_DTVENCDESCONTO, CHR_HISTORICO, CHR_CMC7, "
        "CHR_OBSERVACAO,\r\n"
        "  CHR_SITUACAO, CHR_DTCADASTRO, CHR_ORIGEM_MODULO)\r\n"
        "values (:CLIENTE, :NATUREZA, :BANCO, :AGENCIA, :CONTA, :NUMERO, :EMISSAO, "
        ":VENCIMENTO, :VALOR, :TIPO_JUROS,\r\n"
        "  :TAXA_JUROS, :JUROS, :TIPO_DESCONTO, :DESCONTO, :VENC_DESCONTO, :HISTORICO, "
        ":CMC7, :OBSERVACAO,\r\n"
        "  'A', current_timestamp, 'MANUAL')\r\n"
        "returning CHR_IDCHEQUEREC");
    // Only the update contains :ID, so it is named here for the shared routine and left out of the
    // common bindings below.
    g.ParametroCodigo = QStringLiteral("ID");
    g.CampoCodigo = QStringLiteral("CHR_IDCHEQUEREC");
    g.MsgNaoAberto = kMsgChequeNaoAberto;
    g.MsgDuplicado = kMsgChequeJaCadastrado;
    // One binding serves both statements, so each name set here has to appear in the update and in
    // the insert. A new column needs a change in all three places. The draft is captured by
    // reference, which holds because the save finishes before this method returns.
    g.Vincular = [&r](Query& q) {
        q.ParamByName("CLIENTE").SetValue(r.Cliente);
        q.ParamByName("NATUREZA").SetValue(r.Natureza);
        q.ParamByName("BANCO").SetValue(r.Banco);
        q.ParamByName("AGENCIA").SetValue(r.Agencia);
        q.ParamByName("CONTA").SetValue(r.Conta);
        q.ParamByName("NUMERO").SetValue(r.Numero);
        q.ParamByName("TIPO_JUROS").SetValue(r.TipoJuros);
        q.ParamByName("TAXA_JUROS").SetValue(r.TaxaJuros);
        q.ParamByName("TIPO_DESCONTO").SetValue(r.TipoDesconto);
        q.ParamByName("HISTORICO").SetValue(r.Historico);
        q.ParamByName("CMC7").SetValue(r.CMC7);
        q.ParamByName("EMISSAO").SetValue(DataOuNula(r.Emissao));
        q.ParamByName("VENCIMENTO").SetValue(DataOuNula(r.Vencimento));
        q.ParamByName("VENC_DESCONTO").SetValue(DataOuNula(r.VencimentoDesconto));
        q.ParamByName("VALOR").SetValue(QVariant::fromValue(r.Valor));
        q.ParamByName("JUROS").SetValue(QVariant::fromValue(r.Juros));
        q.ParamByName("DESCONTO").SetValue(QVariant::fromValue(r.Desconto));
        // A text blob in the database's character set: text it cannot hold is refused by the
        // connection's encoding with its own message.
        q.ParamByName("OBSERVACAO").SetValue(r.Observacao);
    };
    // Sends the commit through the virtual method above, so an override takes effect.
    g.Confirmar = [this](platform::db::WriteTransaction& t) { Confirmar(t); };
    // Has its own exception type so that a caller can tell an unknown outcome from a refusal: the
    // cheque may already be stored, and sending it again could duplicate the work.
    g.LancarIndeterminada = [] { throw EGravacaoChequeIndeterminada(kMsgChequeIndeterminado); };
    return GravarLancamentoNumaTransacao(FDefinicao, r.Codigo, g);
}

// Reads the row by position and leaves the table's current row where it is.
TCamposCalculadosCheque CalcularCamposCheque(const platform::db::MemoryTable& t, int p) {
    // A column the table lacks reads as an empty QVariant instead of failing, so the table need
    // not hold all the cheque columns.
    const auto v = [&t, p](const char* campo) {
        const int i = t.FieldIndex(QString::fromLatin1(campo));
        return i < 0 ? QVariant() : t.ValueAt(p, i);
    };
    TCamposCalculadosCheque c;
    const Currency valor = VariantParaMoeda(v("CHR_VALOR"));
    const QDateTime vencimento = VariantParaData(v("CHR_DTVENCIMENTO"));
    c.Juros = CalcularJurosAtraso(
        VariantParaTexto(v("CHR_TPJURO")), VariantParaTexto(v("CHR_TPTAXAJURO")), valor,
        VariantParaMoeda(v("CHR_VLRJURO")), vencimento, VariantParaData(v("CHR_DTQUITACAO")));
    c.Descontos = CalcularDescontoPontualidade(VariantParaTexto(v("CHR_TPDESCONTO")),
                                               VariantParaData(v("CHR_DTVENCDESCONTO")), vencimento,
                                               valor, VariantParaMoeda(v("CHR_VLRDESCONTO")));
    // For a face value of 100.00 with 2.50 interest and a 5.00 discount the total is 97.50.
    c.Total = valor + c.Juros - c.Descontos;
    return c;
}

void CalcularCamposCheque(platform::db::MemoryTable& t) {
    // Adding the columns happens once: a table that already has them goes straight to the
    // recalculation, so this can be called again after a change.
    if (t.FieldIndex(QString::fromLatin1(kCalculados[0])) < 0) {
        // The columns are added to a copy, which is opened and then assigned back over the
        // caller's table.
        platform::db::MemoryTable copia = t;
        for (const char* campo : kCalculados) {
            platform::db::MemoryField f;
            f.name = QString::fromLatin1(campo);
            f.type = platform::db::FieldType::Numeric;
            f.displayFormat = QStringLiteral(",#0.00");
            copia.AddField(f);
        }
        copia.Open();
        t = copia;
    }
    // Filling the rows moves the current one, so its position is kept to be restored after the
    // loop.
    const int atual = t.RecNo();
    for (int i = 0; i < t.RecordCount(); ++i) {
        // Calculated by index before the move; the SetValue calls below act on the current row and
        // therefore need MoveTo first.
        const TCamposCalculadosCheque c = CalcularCamposCheque(t, i);
        t.MoveTo(i);
        t.SetValue(QStringLiteral("calc_VlrJuros"), QVariant::fromValue(c.Juros));
        t.SetValue(QStringLiteral("calc_VlrDescontos"), QVariant::fromValue(c.Descontos));
        t.SetValue(QStringLiteral("calc_VlrTotal"), QVariant::fromValue(c.Total));
    }
    // A remembered position outside the rows, as in an empty table, falls back to the first row.
    if (atual >= 0 && atual < t.RecordCount())
        t.MoveTo(atual);
    else
        t.First();
}

void CarregarChequeRecebido(platform::db::MemoryTable& Destino, qint64 Codigo) {
    CarregarConsultaEmTabela(
        Destino, QStringLiteral("select * from TBCHEQUERECEB where CHR_IDCHEQUEREC = :ID"),
        {{QStringLiteral("ID"), Codigo}});
    // Code 0 stands for a new cheque, so an empty result is expected there; for another code it
    // means the row is gone.
    if (Codigo != 0 && Destino.IsEmpty())
        throw DbError(kMsgChequeNaoLocalizado);
    // Lifts the limits taken over from the database columns so the row can be filled in step by
    // step. FieldDefRef gives a reference, so the changes reach the table itself. This runs before
    // the calculated columns are added, as those bring their own format.
    for (int i = 0; i < Destino.FieldCount(); ++i) {
        platform::db::MemoryField& f = Destino.FieldDefRef(i);
        f.required = false;
        f.readOnly = false;
        if (f.type == platform::db::FieldType::Numeric)
            f.displayFormat = QStringLiteral(",#0.00");
    }
    // Also runs for code 0: there are no rows to fill, but the calculated columns are still added.
    CalcularCamposCheque(Destino);
}

// The filter on type C keeps debit natures out of the cheque's choices.
void CarregarNaturezasBancos(platform::db::MemoryTable& Naturezas,
                             platform::db::MemoryTable& Bancos) {
    CarregarConsultaEmTabela(
        Naturezas, QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from "
                                  "TBNATLANCAMENTO where NTL_TIPO = 'C' order by NTL_DESCRICAO"));
    CarregarConsultaEmTabela(
        Bancos,
        QStringLiteral("select BAN_IDBANCO, BAN_APELIDO from TBBANCO order by BAN_APELIDO"));
}

// Success means exactly one deleted row. A cheque that is no longer open and a code that does not
// exist both delete none, so false does not tell the two apart.
bool ExcluirChequeRecebido(const QString& Definicao, qint64 Codigo) {
    return ExecutarComCodigoNumaTransacao(
               framework::DefinicaoOuPadrao(Definicao),
               QStringLiteral("delete from TBCHEQUERECEB where CHR_IDCHEQUEREC = :CODIGO and "
                              "CHR_SITUACAO = 'A'"),
               Codigo) == 1;
}

}  // namespace finance
