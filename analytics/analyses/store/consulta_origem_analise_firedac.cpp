/*
 * Loads one source document for display: the company name, a list of labelled header fields and,
 * for the kinds that have them, the items. A kind number obtained from the key selects the
 * statement in kCabecalhos and the row in kItens, so those tables depend on their order. Executar
 * runs the statements one after another on a single query inside one snapshot transaction, binding
 * parameters by name. TextoCampo turns header columns into text, while item amounts stay as
 * currency values. Any failure or cancellation empties the result, rolls back and passes the
 * exception on.
 */
#include "analytics/analyses/store/consulta_origem_analise_firedac.h"

#include <QDateTime>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/cancelamento_analise.h"
#include "analytics/analyses/store/leitura_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/display_format.h"

namespace analytics {
namespace {

using platform::db::FieldType;

constexpr int kTempoLimiteMs = 30000;
// The item statement asks for the first 5001 rows, one more than this limit, which lets the
// reading loop tell a document of exactly 5000 items from a larger one. The two numbers must
// change together.
constexpr int kItensMaximos = 5000;

// An empty callback means that the read cannot be cancelled. A callback that returns true ends the
// read through EAbort, which goes through the same cleanup in Executar as an error.
void Testar(const TCancelamentoAnalise& cancelado) {
    if (cancelado && cancelado()) {
        throw framework::EAbort();
    }
}

// Indexed by kind, 0 for CP up to 5 for PRODUTO, so an entry must not be moved alone. The aliases
// are what kCampos looks up, and a column whose alias is not listed there is never shown.
// PRINCIPAL is worked out only for situation 'A': a value of 100 with 30 amortized and 10 in
// REC_VALOR_RESTANTE gives 60, any other situation gives 0. The texts hold accented letters and
// must be decoded as UTF-8.
const char* const kCabecalhos[] = {
    // CP
    "select C.CUF_DTEMISSAO as EMISSAO, C.CUF_CANCELADO as SITUACAO, C.CUF_COOCUPOM as "
    "DOCUMENTO, C.DFE_CHAVE as CHAVE, coalesce(P.CLI_RAZAOSOCIAL, 'Sem identificação') as "
    "PESSOA, coalesce(U.USU_APELIDO, 'Sem vendedor') as VENDEDOR from TBCUPOMFISCAL C left join "
    "TBCLIENTE P on P.CLI_IDCLIENTE = C.CUF_IDCLIENTE left join TBUSUARIO U on U.USU_IDUSUARIO "
    "= C.CUF_IDVENDEDOR where C.CUF_IDCPFISCAL = :Codigo",
    // VD
    "select V.VEN_DATA as EMISSAO, V.VEN_SITUACAO as SITUACAO, coalesce(P.CLI_RAZAOSOCIAL, 'Sem "
    "identificação') as PESSOA, coalesce(U.USU_APELIDO, 'Sem vendedor') as VENDEDOR, "
    "V.VEN_VLTOTAL as VALOR from TBVENDA V left join TBCLIENTE P on P.CLI_IDCLIENTE = "
    "V.VEN_IDCLIENTE left join TBUSUARIO U on U.USU_IDUSUARIO = V.VEN_IDUSUARIO where "
    "V.VEN_IDVENDA = :Codigo",
    // NF
    "select N.NFS_DTEMISSAO as EMISSAO, N.NFS_SITUACAO as SITUACAO, coalesce(P.CLI_RAZAOSOCIAL, "
    "'Sem identificação') as PESSOA, coalesce(U.USU_APELIDO, 'Sem vendedor') as VENDEDOR, "
    "N.NFS_NFE_CHAVE as CHAVE, N.NFS_VLRNOTAFISCAL as VALOR from TBNFSAIDA N left join "
    "TBCLIENTE P on P.CLI_IDCLIENTE = N.NFS_IDCLIENTE left join TBUSUARIO U on U.USU_IDUSUARIO "
    "= N.NFS_IDVENDEDOR where N.NFS_SERIE = :Serie and N.NFS_IDNFSAIDA = :Codigo",
    // Receber
    "select R.REC_DTVENCIMENTO as VENCIMENTO, R.REC_SITUACAO as SITUACAO, "
    "coalesce(P.CLI_RAZAOSOCIAL, 'Cliente sem cadastro') as PESSOA, R.REC_NUMDOCUMENTO as "
    "DOCUMENTO, R.REC_VALOR as VALOR, R.REC_VALOR_AMORTIZADO as AMORTIZADO, "
    "R.REC_VALOR_RESTANTE as RESTANTE, iif(R.REC_SITUACAO = 'A', coalesce(R.REC_VALOR, 0) - "
    "coalesce(R.REC_VALOR_AMORTIZADO, 0) - coalesce(R.REC_VALOR_RESTANTE, 0), 0) as PRINCIPAL "
    "from TBCONTAR R left join TBCLIENTE P on P.CLI_IDCLIENTE = R.REC_IDCLIENTE where "
    "R.REC_IDRECEBER = :Codigo",
    // Pagar
    "select P.PAG_DTVENCIMENTO as VENCIMENTO, P.PAG_SITUACAO as SITUACAO, "
    "coalesce(F.FOR_RAZAOSOCIAL, 'Fornecedor sem cadastro') as PESSOA, P.PAG_NUMDOCUMENTO as "
    "DOCUMENTO, P.PAG_VALOR as VALOR from TBCONTAP P left join TBFORNECEDOR F on "
    "F.FOR_IDFORNECEDOR = P.PAG_IDFORNECEDOR where P.PAG_IDPAGAR = :Codigo",
    // PRODUTO
    "select P.PROD_DESCRICAO as DESCRICAO, P.PROD_IDUNIDADE as UNIDADE, P.PROD_ATIVO as "
    "SITUACAO, P.PROD_VLRUNITARIO as VENDA, coalesce(P.PROD_QTENTRADAS, 0) - "
    "coalesce(P.PROD_QTSAIDAS, 0) as SALDO, iif(cast(:Custos as integer) = 1, P.PROD_VLRCOMPRA, "
    "cast(null as numeric(18,4))) as CUSTO from TBPRODUTO P where P.PROD_IDPRODUTO = :Codigo",
};

struct TabelaItens {
    const char* tabela;
    // Completed with _IDPRODUTO, _QUANTIDADE, _VLRDESCONTO and _VLRTOTAL, the endings that the
    // three tables have in common.
    const char* prefixo;
    const char* item;
    // The item column compared with :Codigo, which ties an item to its document.
    const char* pai;
    const char* preco;
    // An SQL expression rather than a bare column: NF prefers the unit stored on the item and
    // falls back to the product's.
    const char* unidade;
    const char* situacao;
    // Goes directly after :Codigo in the where clause, so a text that is not empty must start with
    // a blank and "and".
    const char* extra;
};

// Same order as the first three entries of kCabecalhos. NF items are matched by series as well as
// code, just as the NF header is, and their situation is a constant text instead of a cancelled
// flag.
const TabelaItens kItens[] = {
    {"TBCUPOMFISCALITEM", "CFI", "CFI_IDITEM", "CFI_IDCPFISCAL", "CFI_VLRUNITARIO",
     "P.PROD_IDUNIDADE", "iif(I.CFI_CANCELADO = 'S', 'Cancelado', 'Ativo')", ""},
    {"TBVENDAITEM", "VENI", "VENI_ITEM", "VENI_IDVENDA", "VENI_VLRVENDA", "P.PROD_IDUNIDADE",
     "iif(I.VENI_CANCELADO = 'S', 'Cancelado', 'Ativo')", ""},
    {"TBNFSAIDAITEM", "NFSI", "NFSI_IDNFSAIDAITEM", "NFSI_IDNFSAIDA", "NFSI_VLRUNITARIO",
     "coalesce(I.NFSI_IDUNIDADE, P.PROD_IDUNIDADE)", "cast('Registrado' as varchar(20))",
     " and I.NFSI_SERIE = :Serie"},
};

// The header fields in their order: label and column.
const std::pair<const char*, const char*> kCampos[] = {
    {"Descrição", "DESCRICAO"},
    {"Unidade atual", "UNIDADE"},
    {"Emissão", "EMISSAO"},
    {"Vencimento", "VENCIMENTO"},
    {"Situação registrada", "SITUACAO"},
    {"Cliente / fornecedor", "PESSOA"},
    {"Vendedor", "VENDEDOR"},
    {"Número do documento / COO", "DOCUMENTO"},
    {"Chave fiscal", "CHAVE"},
    {"Valor registrado", "VALOR"},
    {"Amortizado", "AMORTIZADO"},
    {"Restante registrado", "RESTANTE"},
    {"Principal atual em aberto", "PRINCIPAL"},
    {"Preço de venda atual", "VENDA"},
    {"Saldo de estoque atual", "SALDO"},
    {"Custo unitário atual", "CUSTO"},
};

// Gives the display text of a header column by its database type; null is tested first, so a
// missing value reads the same for every type.
QString TextoCampo(const platform::db::Field& f) {
    using platform::report::FormatDateTime;
    using platform::report::FormatFloat;
    static const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    if (f.IsNull()) {
        return QString::fromUtf8("Não informado");
    }
    switch (f.Type()) {
        case FieldType::Date:
        case FieldType::Timestamp:
            return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), f.AsDateTime(), br);
        case FieldType::Time:
            // A bare time needs a date to pass through the same format, and this one is day zero
            // of TDateTime.
            return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                  QDateTime(QDate(1899, 12, 30), f.AsTime()), br);
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Double: {
            const platform::base::Currency valor = MoedaAnalise(f);
            // The stock balance is a quantity, not money: 12.5 is shown as 12,5 here, while the
            // format below would give R$ 12,50.
            if (f.Name().compare(QLatin1String("SALDO"), Qt::CaseInsensitive) == 0) {
                return FormatFloat(QStringLiteral("#,##0.####"), valor, br);
            }
            return FormatFloat(QStringLiteral("R$ #,##0.00"), valor, br);
        }
        default:
            // Texts and integers end up here. Trimming removes the blanks that pad fixed-width
            // character columns.
            return f.AsString().trimmed();
    }
}

}  // namespace

// Tipo must be between 0 and 5, since it is used directly as an index.
QString SQLCabecalhoOrigemAnalise(int Tipo) {
    return QString::fromUtf8(kCabecalhos[Tipo]);
}

// Fills one template from the kItens row of the kind. For VD, %2 is VENI and %7 is VENI_IDVENDA,
// which gives I.VENI_IDPRODUTO and "where I.VENI_IDVENDA = :Codigo". The left join keeps items
// whose product is no longer registered.
QString SQLItensOrigemAnalise(int Tipo) {
    if (Tipo < 0 || Tipo > 2) {
        return {};
    }
    const TabelaItens& t = kItens[Tipo];
    const QString p = QString::fromLatin1(t.prefixo);
    // The arg call with several strings replaces all the placeholders in one pass, so an inserted
    // expression is not searched for further % marks. A null discount is read as 0.
    return QStringLiteral(
               "select first 5001 I.%1 as ITEM, I.%2_IDPRODUTO as PRODUTO, "
               "coalesce(P.PROD_DESCRICAO, 'Produto sem cadastro') as DESCRICAO, %3 as UNIDADE, "
               "I.%2_QUANTIDADE as QUANTIDADE, I.%4 as UNITARIO, coalesce(I.%2_VLRDESCONTO, 0) as "
               "DESCONTO, I.%2_VLRTOTAL as TOTAL, %5 as SITUACAO from %6 I left join TBPRODUTO P "
               "on P.PROD_IDPRODUTO = I.%2_IDPRODUTO where I.%7 = :Codigo%8 order by I.%1")
        .arg(QString::fromLatin1(t.item), p, QString::fromLatin1(t.unidade),
             QString::fromLatin1(t.preco), QString::fromLatin1(t.situacao),
             QString::fromLatin1(t.tabela), QString::fromLatin1(t.pai),
             QString::fromLatin1(t.extra));
}

void TConsultaOrigemAnaliseFireDAC::Executar(const TChaveDocumentoAnalise& Chave, bool Custos,
                                             TDocumentoOrigemAnalise& Documento,
                                             const TCancelamentoAnalise& Cancelado) {
    // Worked out before Documento is reset and outside the try, so an exception here would leave
    // the caller's Documento as it was.
    const int tipo = TipoOrigemAnalise(Chave);
    Documento = TDocumentoOrigemAnalise();
    Documento.Chave = Chave;
    Documento.Titulo = TitulosOrigemAnalise().at(tipo) + QString::fromUtf8(" · código ") +
                       QString::number(Chave.Codigo);
    if (Chave.Origem == QLatin1String("NF")) {
        Documento.Titulo += QString::fromUtf8(" · série ") + QString::number(Chave.Serie);
    }
    Documento.Contexto = QString::fromUtf8(
        "Consulta somente leitura dos dados atuais na origem. Os filtros da análise não são "
        "reaplicados ao documento completo.");
    if (tipo <= 2) {
        Documento.Contexto += QString::fromUtf8(
            " Inclui itens cancelados quando registrados. Descrição e unidade usam o cadastro "
            "atual, exceto a unidade fiscal quando registrada no item.");
    }

    // All statements below share this transaction, so the header and its items show the same state
    // even if the document is changed meanwhile. It stays outside the try because the handler
    // needs an open connection to undo.
    auto conexao = ConexaoLeituraAnalise(FConexao);
    try {
        // Declared inside the try so that, on an exception, the query is destroyed before the
        // handler rolls the connection back.
        auto q = framework::CriarConsultaFireDAC(*conexao);
        q->SetTimeoutMs(kTempoLimiteMs);
        // Reuses the query for each statement: it is closed, given the new text and bound by
        // whatever parameter names that text has. A statement therefore declares only what it
        // needs, and the comparison ignores case.
        const auto abrir = [&](const QString& sql) {
            Testar(Cancelado);
            q->Close();
            q->SetSQL(sql);
            for (const QString& nome : q->ParamNames()) {
                const QString n = nome.toUpper();
                if (n == QLatin1String("CODIGO")) {
                    q->ParamByName(nome).SetValue(Chave.Codigo);
                } else if (n == QLatin1String("SERIE")) {
                    q->ParamByName(nome).SetValue(Chave.Serie);
                } else if (n == QLatin1String("CUSTOS")) {
                    q->ParamByName(nome).SetValue(Custos ? 1 : 0);
                }
            }
            AbrirConsultaCancelavel(*q, Cancelado);
        };
        abrir(QStringLiteral("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"));
        Documento.Empresa = q->Fields(0).AsString();

        abrir(SQLCabecalhoOrigemAnalise(tipo));
        // No row for the key means that the document is gone; it is reported as an error instead
        // of returning an empty document.
        if (q->Eof()) {
            throw EOperacaoAnalise(QString::fromUtf8(
                "O registro não foi encontrado na origem. Ele pode ter sido removido ou alterado "
                "desde a análise."));
        }
        // The order shown comes from kCampos, not from the select. A column that the kind's
        // statement lacks is skipped, so one list serves every kind, whereas a column that is
        // present but null still appears as not informed.
        for (const auto& [rotulo, coluna] : kCampos) {
            const platform::db::Field* f = q->FindField(QString::fromLatin1(coluna));
            // The product statement always returns CUSTO, as null when costs are not allowed.
            // Skipping it here hides the label too.
            if (!f || (QLatin1String(coluna) == QLatin1String("CUSTO") && !Custos)) {
                continue;
            }
            Documento.Campos << TCampoDocumentoOrigemAnalise{QString::fromUtf8(rotulo),
                                                             TextoCampo(*f)};
        }
        if (tipo <= 2) {
            abrir(SQLItensOrigemAnalise(tipo));
            for (; !q->Eof(); q->Next()) {
                Testar(Cancelado);
                // Tested before the item is added: the 5001st row finds 5000 stored and throws,
                // and the handler then discards them all.
                if (Documento.Itens.size() >= kItensMaximos) {
                    throw EOperacaoAnalise(QString::fromUtf8(
                        "O documento ultrapassa 5000 itens. Nenhum resultado parcial foi "
                        "aceito."));
                }
                TItemDocumentoOrigemAnalise i;
                i.Item = q->FieldByName(QStringLiteral("ITEM")).AsLargeInt();
                i.Produto = q->FieldByName(QStringLiteral("PRODUTO")).AsLargeInt();
                i.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
                i.Unidade = q->FieldByName(QStringLiteral("UNIDADE")).AsString().trimmed();
                // The four amounts go through MoedaAnalise, so columns with more than four
                // decimals are rounded in one way.
                i.Quantidade = MoedaAnalise(q->FieldByName(QStringLiteral("QUANTIDADE")));
                i.Unitario = MoedaAnalise(q->FieldByName(QStringLiteral("UNITARIO")));
                i.Desconto = MoedaAnalise(q->FieldByName(QStringLiteral("DESCONTO")));
                i.Total = MoedaAnalise(q->FieldByName(QStringLiteral("TOTAL")));
                i.Situacao = q->FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
                Documento.Itens << i;
            }
        }
        q->Close();
        Documento.ConsultadoEm = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
        // Nothing was written, so a rollback is enough to end the transaction. It is still inside
        // the try: if it fails, the document is emptied as well.
        conexao->Rollback();
    } catch (...) {
        // The caller must not be left with a half-filled document. The cleanup cannot throw, so
        // the exception passed on is the one that started it.
        Documento = TDocumentoOrigemAnalise();
        DesfazerLeituraAnalise(*conexao);
        throw;
    }
}

}  // namespace analytics
