/*
 * Holds an outgoing note in memory while it is edited: header, lines, services and the detail
 * tables. The constructor loads them all from one database state. IniciarInclusao opens the header
 * of a new note, IniciarItem opens a line with default values, and AdicionarItensDevolucao adds
 * return lines as a whole or not at all. The methods share the tables' current positions and the
 * last line number, so those that move or fail must put them back. Nothing here writes to the
 * database; the draft is changed in memory only.
 */
#include "invoicing/notes/store/rascunho_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// The detail tables name their note key differently, so the column names are kept as data and
// SQLDetalhe can build the select for any of them.
struct TDefinicaoDetalhe {
    const char* tabela;
    const char* serie;
    const char* numero;
    const char* ordem;  // empty: none
};

// In the order of TDetalheNFSaida.
constexpr TDefinicaoDetalhe kDetalhes[kQuantidadeDetalhesNFSaida] = {
    {"TBNFSAIDADUPLICATA", "SERIE", "ID_NFSAIDA", "NUMERO_DOCUMENTO"},
    {"TBNFSAIDACARTAO", "SERIE", "ID_NFSAIDA", "CTC_PARCNUMERO"},
    {"TBNFSAIDACHEQUE", "SERIE", "ID_NFSAIDA", "CHR_DTVENCIMENTO"},
    {"TBNFSAIDAPAGAMENTO", "SERIE", "ID_NF", ""},
    {"TBNFSAIDA_CUPOM", "SERIE", "ID_NFSAIDA", ""},
    {"TBNFSAIDA_NFEREFERENCIADA", "SERIE", "ID_NFSAIDA", ""},
    {"TBNFSAIDA_NFEREFERENCIADA_M", "NFS_SERIE", "NFS_IDNFSAIDA", ""},
    {"TBNFSAIDA_CPFCNPJ_AUTORIZADOS", "SERIE", "ID_NFSAIDA", ""},
    {"TBNFSAIDA_DI_ADICOES", "NF_SERIE", "NF_ID", ""},
    {"TBNFSAIDA_GRADE", "SERIE_NF", "ID_NF", "ID_ITEM, ID_GRADE"},
    {"TBPRODUTO_NUMSERIE", "ID_NFVENDA_SERIE", "ID_NFVENDA", ""},
};

// Only names from the constant table enter the SQL text; series and number are bound as
// parameters. The index is the position in TDetalheNFSaida, so kDetalhes and the enumeration must
// change together.
QString SQLDetalhe(int i) {
    const TDefinicaoDetalhe& d = kDetalhes[i];
    const QString serie = QString::fromLatin1(d.serie), numero = QString::fromLatin1(d.numero);
    QString colunas = QStringLiteral("*");
    QString de = QString::fromLatin1(d.tabela);
    // The left join keeps a grid row whose ID_GRADE has no match, with colour and size null.
    if (i == int(TDetalheNFSaida::dnGrades)) {
        colunas = QStringLiteral("D.*, G.COR, G.TAMANHO");
        de += QStringLiteral(" D left join TB_PRODUTO_GRADE G on G.ID_GRADE = D.ID_GRADE");
    } else if (i == int(TDetalheNFSaida::dnDocumentosAutorizados)) {
        colunas = QStringLiteral("SERIE, ID_NFSAIDA, CPF_CNPJ");
    }
    QString sql = QStringLiteral("select %1 from %2 where %3 = :Serie and %4 = :Numero")
                      .arg(colunas, de, serie, numero);
    if (*d.ordem)
        sql += QStringLiteral(" order by ") + QString::fromLatin1(d.ordem);
    return sql;
}

// Replaces the table's contents with the result and closes the query, so the constructor can use
// one query for every select.
void Carregar(Query& q, MemoryTable& t, const QString& sql, const QVariantList& valores) {
    q.Open(sql, valores);
    t.Clear();
    t.CopyFrom(q);
    q.Close();
}

// Wraps a whole number as Currency, so money fields start with a currency value and not an
// integer.
QVariant M(int v) {
    return QVariant::fromValue(platform::base::Currency::FromInt(v));
}

}  // namespace

// Loads the whole note, or an empty draft when the number is zero or less. FDefinicao is kept
// because later lookups open connections of their own.
TRascunhoNFSaidaFireDAC::TRascunhoNFSaidaFireDAC(int serie, int numero, const QString& definicao)
    : FDefinicao(definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    // The snapshot makes all the selects see the same state. Without it, a save by another user
    // between two reads could pair an old header with new lines.
    o.isolation = platform::db::Isolation::Snapshot;
    conexao->StartTransaction(o);
    Query q(*conexao);
    const QVariantList chave = {serie, numero};
    Carregar(q, FCabecalho,
             QStringLiteral("select * from TBNFSAIDA where NFS_SERIE = :Serie and NFS_IDNFSAIDA = "
                            ":Numero"),
             chave);
    // Only a positive number must exist. An empty header is accepted otherwise, and
    // IniciarInclusao depends on that.
    if (numero > 0 && FCabecalho.IsEmpty())
        throw framework::EInvalidOpException(
            QStringLiteral("Nota de saída %1 da série %2 não encontrada.").arg(numero).arg(serie));
    Carregar(q, FItens,
             QStringLiteral("select I.*, P.PROD_DESCRICAO as LOOK_PRODDESCRICAO from TBNFSAIDAITEM "
                            "I left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO where "
                            "I.NFSI_SERIE = :Serie and I.NFSI_IDNFSAIDA = :Numero order by "
                            "I.NFSI_IDNFSAIDAITEM"),
             chave);
    for (bool ha = FItens.First(); ha; ha = FItens.Next())
        FUltimoItem = std::max(FUltimoItem, FItens.Value("NFSI_IDNFSAIDAITEM").toInt());
    // The loop has run past the last row, so the position goes back to the first.
    FItens.First();
    Carregar(q, FServicos,
             QStringLiteral("select S.*, P.PROD_DESCRICAO as LOOK_DESCPRODUTO from "
                            "TBNFSAIDASERVICO S left join TBPRODUTO P on P.PROD_IDPRODUTO = "
                            "S.NFSS_IDPRODUTO where S.NFSS_SERIE = :Serie and S.NFSS_IDNFSAIDA = "
                            ":Numero order by S.NFSS_IDNFSSERVICO"),
             chave);
    // Services can be viewed but not changed in the draft. The fields exist only after the load,
    // so this has to come after it.
    for (int i = 0; i < FServicos.FieldCount(); ++i)
        FServicos.FieldDefRef(i).readOnly = true;
    for (int i = 0; i < kQuantidadeDetalhesNFSaida; ++i)
        Carregar(q, FDetalhes[i], SQLDetalhe(i), chave);
    conexao->Commit();
}

// Opens the header row with its defaults and leaves it in insertion, without a Post. It needs a
// draft that was loaded empty.
void TRascunhoNFSaidaFireDAC::IniciarInclusao(const QDate& data) {
    // The state is checked too, so a header that is open but not yet posted also counts as
    // existing.
    if (!FCabecalho.IsEmpty() || FCabecalho.State() != MemoryTable::RowState::Browse)
        throw framework::EInvalidOpException(QStringLiteral("O rascunho já possui um cabeçalho."));
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    // CONFIGURADA is 1 when TB_NFELETRONICA_CFG has at least one row, and it decides the initial
    // values taken below.
    q.Open(QStringLiteral(
        "select EMP_NFSERIE, EMP_BSICMSIPI, EMP_BSICMSFRETE, EMP_BSICMSSEGURO, "
        "EMP_BSICMSDESPESAS, cast(case when exists (select 1 from TB_NFELETRONICA_CFG) then 1 "
        "else 0 end as integer) as CONFIGURADA from TBEMPRESA where EMP_IDEMPRESA = 1"));
    if (q.Eof())
        throw framework::EInvalidOpException(
            QStringLiteral("Empresa não encontrada para iniciar a nota de saída."));
    TCabecalhoInicialNFSaida c;
    PreencherCabecalhoInicialNFSaida(q.FieldByName("CONFIGURADA").AsInteger() == 1, c,
                                     QDateTime(data, QTime(0, 0)));
    bool ok = false;
    // The series is stored as text. " 1 " becomes 1, while blank or non-numeric text makes the
    // conversion fail and the series 0.
    const int serie = q.FieldByName("EMP_NFSERIE").AsString().trimmed().toInt(&ok);
    FCabecalho.Insert();
    try {
        const auto v = [this](const char* campo, const QVariant& valor) {
            FCabecalho.SetValue(QString::fromLatin1(campo), valor);
        };
        v("NFS_SERIE", ok ? serie : 0);
        // Zero stands in for a number that is not assigned yet; IniciarItem copies it and the
        // series to new lines.
        v("NFS_IDNFSAIDA", 0);
        v("NFS_IDTIPODOCUMENTO", c.Modelo);
        v("NFS_APRAZO", c.APrazo);
        v("NFS_GERA_FINANCEIRO", c.GeraFinanceiro);
        v("NFS_FINALIDADE", c.Finalidade);
        v("NFS_SITUACAO", c.Situacao);
        v("NFS_TIPO", c.Tipo);
        v("NFS_CONSUMIDORFINAL", c.ConsumidorFinal);
        v("NFS_TPFRETE", c.TipoFrete);
        v("NFS_NFE_TIPOEMISSAO", c.TipoEmissao);
        v("NFS_SPEDFISCAL", c.SPEDFiscal);
        v("NFS_SPEDCONTRIBUICOES", c.SPEDContribuicoes);
        v("NFS_DTEMISSAO", c.DataEmissao);
        v("NFS_DI_DT_REGISTRO", c.DataEmissao.date());
        v("NFS_DI_DESEMBARACO_DATA", c.DataEmissao.date());
        v("NFS_DTSAIDA", c.DataSaida.date());
        v("NFS_DESTINO", c.Destino);
        v("NFS_INDPRESENCA", c.IndicadorPresenca);
        // Skipping the four characters of "EMP_" turns EMP_BSICMSIPI into NFS_BSICMSIPI, so each
        // pair of columns must differ only in its prefix.
        for (const char* f :
             {"EMP_BSICMSIPI", "EMP_BSICMSFRETE", "EMP_BSICMSSEGURO", "EMP_BSICMSDESPESAS"})
            FCabecalho.SetValue(QStringLiteral("NFS_") + QString::fromLatin1(f + 4),
                                q.FieldByName(QString::fromLatin1(f)).Value());
        // Amounts start at zero instead of null. NFS_VOLQUANTIDADE gets an integer zero, the
        // others a currency one.
        for (const char* f : {"NFS_VLRFRETE",      "NFS_VLRSEGURO",       "NFS_VLRDESPESA",
                              "NFS_VOLQUANTIDADE", "NFS_VOLPESOBRUTO",    "NFS_VOLPESOLIQUIDO",
                              "NFS_VLRDESCONTO",   "NFS_VLRBASEICMS",     "NFS_VLRICMS",
                              "NFS_VLRBASEST",     "NFS_VLRST",           "NFS_VLRIPI",
                              "NFS_VLRPRODUTO",    "NFS_VLRNOTAFISCAL",   "NFS_VL_CREDITO_SN",
                              "NFS_VLRFCP",        "NFS_VLRICMSUFDEST",   "NFS_VLRICMSUFREMET",
                              "NFS_IRRF_ALIQUOTA", "NFS_IRRF_BC",         "NFS_IRRF_VLIMPOSTO",
                              "NFS_ISSQN_VLBC",    "NFS_ISSQN_VLSERVICO", "NFS_ISSQN_VLISS",
                              "NFS_ISSQN_VLPIS",   "NFS_ISSQN_VLCOFINS",  "NFS_VLRII",
                              "NFS_IPI_VDEVOL",    "NF_VL_ICMS_DESON"})
            v(f, QString::fromLatin1(f) == QLatin1String("NFS_VOLQUANTIDADE") ? QVariant(0) : M(0));
    } catch (...) {
        // Drops the half-filled row, so the draft is empty again and the inclusion can be retried.
        FCabecalho.Cancel();
        throw;
    }
}

// Opens a line with default values and leaves it in insertion; the caller fills in the rest and
// posts it. The header must already be present, since its key is copied to the line.
void TRascunhoNFSaidaFireDAC::IniciarItem(int cfop) {
    FItens.Insert();
    try {
        const auto v = [this](const char* campo, const QVariant& valor) {
            FItens.SetValue(QString::fromLatin1(campo), valor);
        };
        v("NFSI_IDNFSAIDA", FCabecalho.Value("NFS_IDNFSAIDA"));
        v("NFSI_SERIE", FCabecalho.Value("NFS_SERIE"));
        v("NFSI_IDNFSAIDAITEM", FUltimoItem + 1);
        // A CFOP of zero or less means none was given, and 5102 is used.
        v("NFSI_IDCFOP", cfop > 0 ? cfop : 5102);
        v("NFSI_QUANTIDADE", M(1));
        v("NFSI_VLRALIQUOTA", M(12));
        v("NFSI_BASEICMS", M(100));
        v("NFSI_IDCSTA", 0);
        v("NFSI_IDCSTB", QStringLiteral("00"));
        v("NFSI_ST_BASECALC", M(100));
        v("NFSI_IPI_SITUACAO", QStringLiteral("  "));
        v("NFSI_PIS_SITUACAO", QStringLiteral("07"));
        v("NFSI_COFINS_SITUACAO", QStringLiteral("07"));
        v("NFSI_ARMA_TIPO", QStringLiteral("9"));
        for (const char* f : {"NFSI_VLRBASEICMS",
                              "NFSI_VLRICMS",
                              "NFSI_VLRDESCONTO",
                              "NFSI_ST_ALIQUOTA",
                              "NFSI_ST_PCMVA",
                              "NFSI_ST_PCADICIONADO",
                              "NFSI_IPI_ALIQUOTA",
                              "NFSI_IPI_VLRBASE",
                              "NFSI_IPI_VLRIMPOSTO",
                              "NFSI_PIS_ALIQUOTA",
                              "NFSI_PIS_VLRBASE",
                              "NFSI_PIS_VLRIMPOSTO",
                              "NFSI_COFINS_ALIQUOTA",
                              "NFSI_COFINS_VLRBASE",
                              "NFSI_COFINS_VLRIMPOSTO",
                              "NFSI_SN_ALIQCREDITO",
                              "NFSI_SN_VLRCREDITO",
                              "NFSI_FRETE",
                              "NFSI_SEGURO",
                              "NFSI_DESPESAS",
                              "NFSI_II_VLBASECALCULO",
                              "NFSI_II_VLDESPESAS",
                              "NFSI_II_VLIMPOSTO",
                              "NFSI_II_VLIOF",
                              "NFSI_PIS_BASE",
                              "NFSI_COFINS_BASE",
                              "NFSI_IPI_BASE",
                              "NFSI_V_BC_UF_DEST",
                              "NFSI_P_FCP_UF_DEST",
                              "NFSI_P_ICMS_UF_DEST",
                              "NFSI_P_ICMS_INTER",
                              "NFSI_P_ICMS_INTER_PART",
                              "NFSI_V_FCP_UF_DEST",
                              "NFSI_V_ICMS_UF_DEST",
                              "NFSI_V_ICMS_UF_REMET",
                              "NFSI_PESOLIQUIDO",
                              "NFSI_PESOBRUTO",
                              "NFSI_TRIB_QT",
                              "NFSI_COMB_CIDE_BC",
                              "NFSI_COMB_CIDE_ALIQUOTA",
                              "NFSI_VBCSTRET",
                              "NFSI_VICMSSTRET",
                              "NFSI_VBCSTDEST",
                              "NFSI_VICMSSTDEST",
                              "NFSI_PST",
                              "NFSI_VICMSSUBSTITUTO",
                              "NFSI_IPI_VDEVOL",
                              "NFSI_IPI_PDEVOL",
                              "NFSI_VICMSDESON",
                              "VL_BC_IBSCBS",
                              "ALIQ_IBSUF",
                              "VL_IBSUF",
                              "ALIQ_IBSMUN",
                              "VL_IBSMUN",
                              "ALIQ_CBS",
                              "VL_CBS"})
            v(f, M(0));
        // These four take a floating-point zero, unlike the currency fields above.
        for (const char* f : {"NFSI_GAS_PGLP", "NFSI_GAS_PGNN", "NFSI_GAS_PGNI", "NFSI_GAS_VPART"})
            v(f, 0.0);
    } catch (...) {
        FItens.Cancel();
        throw;
    }
    // Advanced only when every default was accepted, so a failed start uses up no number. A line
    // cancelled later by the caller does leave a gap.
    ++FUltimoItem;
}

// Adds one posted line for each selected item. If one of three items fails, the lines already
// added are removed as well and the exception goes on to the caller.
void TRascunhoNFSaidaFireDAC::AdicionarItensDevolucao(
    const std::vector<TItemSelecionadoDevolucao>& itens) {
    // A line still being edited is posted before the save point is taken, so undoing the return
    // lines does not discard it.
    if (FItens.State() != MemoryTable::RowState::Browse)
        FItens.Post();
    const int marca = FItens.SavePoint();
    // The counter is not part of the table, so the save point does not cover it and it is restored
    // by hand.
    const int ultimo = FUltimoItem;
    try {
        for (const TItemSelecionadoDevolucao& s : itens) {
            const int cfop =
                SugerirCFOPDevolucao(s.Origem.Produto, s.Origem.CFOP, s.Origem.Unidade);
            IniciarItem(0);
            const auto v = [this](const char* campo, const QVariant& valor) {
                FItens.SetValue(QString::fromLatin1(campo), valor);
            };
            // Replaces the 5102 set by IniciarItem(0), even when the suggestion is 0. That zero is
            // what ProdutoSemCFOP later finds.
            v("NFSI_IDCFOP", cfop);
            v("NFSI_ITEM_ORIGEM_DEV", s.Origem.Numero);
            v("NFSI_IDPRODUTO", s.Origem.Produto);
            v("NFSI_IDUNIDADE", s.Origem.Unidade);
            v("NFSI_QUANTIDADE", QVariant::fromValue(s.Quantidade));
            // The origin's unit price is not a Currency, so it is converted here, with ties
            // rounded to the even digit.
            v("NFSI_VLRUNITARIO",
              QVariant::fromValue(platform::base::Currency::FromDoubleBankers(s.Origem.Unitario)));
            v("NFSI_VLRDESCONTO", QVariant::fromValue(s.Desconto));
            v("NFSI_FRETE", QVariant::fromValue(s.Frete));
            v("NFSI_SEGURO", QVariant::fromValue(s.Seguro));
            v("NFSI_DESPESAS", QVariant::fromValue(s.Despesas));
            v("NFSI_VLRTOTAL", QVariant::fromValue(s.TotalProdutos));
            // Overrides the default rate of 12, which IniciarItem gives to every new line.
            v("NFSI_VLRALIQUOTA", M(0));
            v("CCLASSTRIB", s.Origem.Classificacao);
            FItens.Post();
        }
    } catch (...) {
        // The open row has to be cancelled first; reverting to the save point then removes the
        // lines already posted.
        FItens.Cancel();
        FItens.RevertToSavePoint(marca);
        FUltimoItem = ultimo;
        throw;
    }
}

// True when the header is marked as on credit or when any of the four payment tables has a row,
// even if the header says otherwise.
bool TRascunhoNFSaidaFireDAC::PossuiCobranca() const {
    if (!FCabecalho.IsEmpty() && FCabecalho.Value("NFS_APRAZO").toString() == QLatin1String("S"))
        return true;
    for (const TDetalheNFSaida d : {TDetalheNFSaida::dnDuplicatas, TDetalheNFSaida::dnCartoes,
                                    TDetalheNFSaida::dnCheques, TDetalheNFSaida::dnPagamentos})
        if (!FDetalhes[int(d)].IsEmpty())
            return true;
    return false;
}

// Returns 0 when there is too little to go on. A note of type "E" derives the CFOP from the origin
// line's CFOP, and the other types use the referenced note's key. The client and the type come
// from the header, so both must be filled in before.
int TRascunhoNFSaidaFireDAC::SugerirCFOPDevolucao(int produto, int cfopOrigem,
                                                  const QString& unidade) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    // The cross joins give a row only when company, client and product all exist, so one missing
    // record leads to the exception below.
    q.Open(QStringLiteral("select E.EMP_UF, C.CLI_ENDUF, P.PROD_CODNCM from TBEMPRESA E cross "
                          "join TBCLIENTE C cross join TBPRODUTO P where E.EMP_IDEMPRESA = 1 and "
                          "C.CLI_IDCLIENTE = :CLIENTE and P.PROD_IDPRODUTO = :PRODUTO"),
           {FCabecalho.Value("NFS_IDCLIENTE"), produto});
    if (q.Eof())
        throw EDevolucao(QStringLiteral(
            "Confira o produto e o destinatario para selecionar o CFOP da devolucao."));
    const QString ufEmpresa = q.Fields(0).AsString(), ufCliente = q.Fields(1).AsString();
    const QString ncm = q.Fields(2).AsString();
    q.Close();
    MemoryTable& referencias = FDetalhes[int(TDetalheNFSaida::dnNotasReferenciadas)];
    // Only a single reference identifies the origin note; with none or several the key stays
    // empty. First() moves the position of the draft's own reference table.
    const bool umaReferencia = referencias.RecordCount() == 1;
    if (umaReferencia)
        referencias.First();
    const QString chave = umaReferencia ? referencias.Value("CHAVE").toString() : QString();
    if (FCabecalho.Value("NFS_TIPO").toString() != QLatin1String("E"))
        return umaReferencia ? CFOPDevolucaoFornecedor(*conexao, chave, produto, unidade, ufCliente,
                                                       ufEmpresa)
                             : 0;
    int origem = cfopOrigem;
    // Without a CFOP from the caller, it is looked up among the lines of the referenced note.
    if (origem == 0) {
        if (!umaReferencia)
            return 0;
        std::vector<TItemOrigemDevolucao> linhas;
        CarregarItensOrigemDevolucao(*conexao, chave, FCabecalho.Value("NFS_SERIE").toInt(), linhas,
                                     FCabecalho.Value("NFS_IDNFSAIDA").toInt());
        // Taken from the current line of the draft, so the position of FItens affects the result;
        // an empty table gives 0.
        const int linha = FItens.IsEmpty() ? 0 : FItens.Value("NFSI_ITEM_ORIGEM_DEV").toInt();
        for (const TItemOrigemDevolucao& l : linhas)
            if (l.Produto == produto && l.Numero == linha)
                origem = l.CFOP;
    }
    return CFOPDevolucaoPorOrigem(*conexao, false, origem, ncm, ufCliente, ufEmpresa);
}

// Returns the product of the first line whose CFOP is null or below 1, and 0 when every line has
// one.
int TRascunhoNFSaidaFireDAC::ProdutoSemCFOP() {
    const int atual = FItens.RecNo();
    int produto = 0;
    for (bool ha = FItens.First(); ha; ha = FItens.Next()) {
        const QVariant cfop = FItens.Value("NFSI_IDCFOP");
        if (cfop.isNull() || cfop.toInt() < 1) {
            produto = FItens.Value("NFSI_IDPRODUTO").toInt();
            break;
        }
    }
    // The scan moves the current line, so the earlier position is restored; a negative one means
    // there was none.
    if (atual >= 0)
        FItens.MoveTo(atual);
    return produto;
}

// Hands out the draft's own table, not a copy: edits through the reference change the draft, and
// it is valid only while the draft exists.
MemoryTable& TRascunhoNFSaidaFireDAC::ObterDetalhe(TDetalheNFSaida tipo) {
    return FDetalhes[int(tipo)];
}

void TRascunhoNFSaidaFireDAC::RegistrarConfirmacaoRetencao(int item, bool confirmada) {
    FConfirmacoesRetencao.removeAll(item);
    if (confirmada)
        FConfirmacoesRetencao.append(item);
}

bool TRascunhoNFSaidaFireDAC::RetencaoConfirmada(int item) const {
    return FConfirmacoesRetencao.contains(item);
}

}  // namespace invoicing
