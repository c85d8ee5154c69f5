/*
 * Keeps one purchase entry as an editable draft in memory: its header, items, services,
 * duplicatas, grids, arms and serial numbers sit in cached tables. A draft is loaded from the
 * database or copied from another, and both routes end in PrepararTabelas, which sets the item and
 * service counters. New rows get default values and the next number from those counters; an item
 * edit can be undone through save points over four of the tables. The readers turn rows into plain
 * structures for validation. Nothing here writes to the database.
 */
#include "purchasing/entries/store/rascunho_nfentrada.h"

#include "platform/db/connection.h"

namespace purchasing {

using platform::base::Currency;
using platform::db::CachedTable;
using namespace mensagens_nfentrada;

namespace {

QVariant Dinheiro(Currency c) {
    return QVariant::fromValue(c);
}

// Trimming lets padded fixed-width columns compare equal to their bare text; Sim relies on this.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool Sim(const QVariant& v) {
    return Texto(v) == QLatin1String("S");
}

// A plain date becomes midnight of that day. Null gives an invalid QDateTime, which LerCabecalho
// turns into a false "informada" flag.
QDateTime DataHora(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

}  // namespace

// Zero starts a new draft, and a negative number is refused before a connection is opened. The
// object is handed out only after Carregar succeeds, so callers cannot receive a partly loaded
// draft.
std::unique_ptr<TRascunhoNFEntradaFireDAC> TRascunhoNFEntradaFireDAC::Criar(
    int Nota, const QString& Definicao) {
    if (Nota < 0)
        throw EArgumentoNFEntrada(kCodigoNegativo);
    std::unique_ptr<TRascunhoNFEntradaFireDAC> r(new TRascunhoNFEntradaFireDAC());
    r->Carregar(Nota, Definicao);
    return r;
}

std::unique_ptr<TRascunhoNFEntradaFireDAC> TRascunhoNFEntradaFireDAC::Copiar(
    const TRascunhoNFEntradaFireDAC& o) {
    std::unique_ptr<TRascunhoNFEntradaFireDAC> r(new TRascunhoNFEntradaFireDAC(o));
    r->PrepararTabelas();
    // PrepararTabelas derives the counters from the rows still present, which may give less than
    // the source's. If item 5 of 1 to 5 was deleted, the rows give 4 while the source holds 5;
    // keeping 5 makes the next item 6, so no number is reused.
    r->FUltimoItem = qMax(r->FUltimoItem, o.FUltimoItem);
    r->FUltimoServico = qMax(r->FUltimoServico, o.FUltimoServico);
    return r;
}

void TRascunhoNFEntradaFireDAC::Carregar(int Nota, const QString& Definicao) {
    FNota = Nota;
    platform::db::Connection conexao(Definicao);
    platform::db::TransactionOptions leitura;
    // The seven selects share one snapshot, so changes committed by others between them cannot mix
    // two states of the entry.
    leitura.isolation = platform::db::Isolation::Snapshot;
    leitura.readOnly = true;
    conexao.StartTransaction(leitura);
    try {
        const QVariantList nota{Nota};
        FCabecalho.Load(conexao,
                        QStringLiteral("select * from TBNFENTRADA where NFE_IDNFENTRADA = :NOTA"),
                        nota);
        // Only a positive number must exist; a draft for 0 may start without a header row, which
        // IncluirCabecalho can add.
        if (Nota > 0 && FCabecalho.RowCount() == 0)
            throw EOperacaoNFEntrada(kNaoEncontrada.arg(Nota));
        // PrepararTabelas takes the last row's number as the highest, so the ordering by item
        // number must stay; the same holds for the services.
        FItens.Load(conexao,
                    QStringLiteral("select I.*, P.PROD_DESCRICAO as LOOK_PRODDESCRICAO from "
                                   "TBNFENTRADAITEM I left join TBPRODUTO P on P.PROD_IDPRODUTO "
                                   "= I.NFEI_IDPRODUTO where I.NFEI_IDNFENTRADA = :NOTA order "
                                   "by I.NFEI_IDNFENTRADAITEM"),
                    nota);
        FServicos.Load(conexao,
                       QStringLiteral("select S.*, P.PROD_DESCRICAO as LOOK_PRODDESCRICAO from "
                                      "TBNFENTRADASERVICO S left join TBPRODUTO P on "
                                      "P.PROD_IDPRODUTO = S.NFES_IDPRODUTO where "
                                      "S.NFES_IDNFENTRADA = :NOTA order by S.NFES_IDITEM"),
                       nota);
        FDuplicatas.Load(conexao,
                         QStringLiteral("select * from TBNFENTRADADUPLICATA where ID_NFENTRADA "
                                        "= :NOTA order by NUMERO_DOCUMENTO"),
                         nota);
        FGrades.Load(conexao,
                     QStringLiteral("select NG.ID_NF, NG.ID_ITEM, NG.ID_GRADE, G.COR, G.TAMANHO, "
                                    "NG.QUANTIDADE from TBNFENTRADA_GRADE NG left join "
                                    "TB_PRODUTO_GRADE G on G.ID_GRADE = NG.ID_GRADE where "
                                    "NG.ID_NF = :NOTA order by NG.ID_ITEM, NG.ID_GRADE"),
                     nota);
        FArmas.Load(conexao,
                    QStringLiteral("select * from TBNFENTRADA_ARMASSERIE where NFEI_IDNFENTRADA "
                                   "= :NOTA order by NFEI_IDNFENTRADAITEM, NSERIE"),
                    nota);
        FNumerosSerie.Load(conexao,
                           QStringLiteral("select * from TBPRODUTO_NUMSERIE where ID_NFCOMPRA = "
                                          ":NOTA order by ID_PRODUTO, NUMERO_SERIE"),
                           nota);
        conexao.Commit();
    } catch (...) {
        // The not-found error above also passes here, so the transaction is ended before the
        // exception leaves.
        conexao.Rollback();
        throw;
    }
    PrepararTabelas();
}

// Runs after a load and after a copy, and overwrites both counters. On a draft whose last rows
// were deleted this can lower them, which is why Copiar raises them again.
void TRascunhoNFEntradaFireDAC::PrepararTabelas() {
    // The product descriptions are shown, never written.
    FItens.SetKeptElsewhere({QStringLiteral("LOOK_PRODDESCRICAO")});
    FServicos.SetKeptElsewhere({QStringLiteral("LOOK_PRODDESCRICAO")});
    FGrades.SetKeptElsewhere({QStringLiteral("COR"), QStringLiteral("TAMANHO")});
    FUltimoItem = FItens.RowCount() > 0
                      ? FItens.Value(FItens.RowCount() - 1, "NFEI_IDNFENTRADAITEM").toInt()
                      : 0;
    FUltimoServico = FServicos.RowCount() > 0
                         ? FServicos.Value(FServicos.RowCount() - 1, "NFES_IDITEM").toInt()
                         : 0;
}

// Returns the index of the new row. It does not look for an existing header, and LerCabecalho
// reads row 0 only, so call it on a draft without one. Supplier, number and dates are left for the
// caller to fill.
int TRascunhoNFEntradaFireDAC::IncluirCabecalho() {
    const int r = FCabecalho.AppendRow();
    const auto set = [&](const char* campo, const QVariant& v) {
        FCabecalho.SetValue(r, QString::fromLatin1(campo), v);
    };
    set("NFE_IDTIPODOCUMENTO", QStringLiteral("01"));
    set("NFE_BENOPINTERESTADUAIS", 2);
    set("NFE_CANCELADO", QStringLiteral("N"));
    set("NFE_APRAZO", QStringLiteral("N"));
    set("NFE_SITUACAO", QStringLiteral("A"));
    set("NFE_MODFRETE", QStringLiteral("C"));
    set("NFE_TPEMITENTE", QStringLiteral("T"));
    for (const char* c : {"NFE_VLRFRETE", "NFE_VLRSEGURO", "NFE_VLRDESPESA", "NFE_VLRBASEICMSST",
                          "NFE_VLRICMSST", "NFE_VLRDESCONTO", "NFE_VLRBASEICMS", "NFE_VLRICMS",
                          "NFE_VLRPRODUTO", "NFE_VLRNOTAFISCAL", "NFE_VLRIPI"})
        set(c, Dinheiro(Currency()));
    for (const char* c : {"NFE_BSICMSIPI", "NFE_BSICMSFRETE", "NFE_BSICMSDESPESAS",
                          "NFE_BSICMSSEGURO", "NFE_SPEDFISCAL", "NFE_SPEDCONTRIBUICOES"})
        set(c, QStringLiteral("S"));
    return r;
}

// The counter is raised before use, so the first service of an empty draft gets number 1. In a new
// draft FNota is 0, and the row carries that value.
int TRascunhoNFEntradaFireDAC::IncluirServico() {
    const int r = FServicos.AppendRow();
    const auto set = [&](const char* campo, const QVariant& v) {
        FServicos.SetValue(r, QString::fromLatin1(campo), v);
    };
    set("NFES_IDITEM", ++FUltimoServico);
    set("NFES_IDNFENTRADA", FNota);
    set("NFES_TIPOSERVICO", 1);
    set("NFES_TPTRIBUTACAO", QStringLiteral("N"));
    set("NFES_QUANTIDADE", Dinheiro(Currency::FromInt(1)));
    set("NFES_UNIDADE", QStringLiteral("UN "));
    for (const char* c : {"NFES_VLTOTAL", "NFES_VLUNITARIO", "NFES_ISSQN_PCIMPOSTO",
                          "NFES_ISSQN_VLBC", "NFES_ISSQN_VLIMPOSTO", "NFES_PIS_VLBASE",
                          "NFES_PIS_VLIMPOSTO", "NFES_COFINS_VLBASE", "NFES_COFINS_VLIMPOSTO"})
        set(c, Dinheiro(Currency()));
    return r;
}

// The three quantities start at 1 and so agree with each other. Each CST follows its own rate:
// above zero gives 01, otherwise 07, so a PIS rate of 1.65 with a COFINS rate of 0 gives 01 and
// 07.
int TRascunhoNFEntradaFireDAC::IncluirItem(Currency AliquotaPIS, Currency AliquotaCOFINS) {
    const int r = FItens.AppendRow();
    const auto set = [&](const char* campo, const QVariant& v) {
        FItens.SetValue(r, QString::fromLatin1(campo), v);
    };
    set("NFEI_IDNFENTRADAITEM", ++FUltimoItem);
    set("NFEI_IDNFENTRADA", FNota);
    for (const char* c : {"NFEI_QUANTDIGITADA", "NFEI_QUANTEMBALAGEM", "NFEI_QUANTIDADE"})
        set(c, Dinheiro(Currency::FromInt(1)));
    set("NFEI_VLRALIQUOTA", Dinheiro(Currency::FromInt(12)));
    set("NFEI_BASEICMS", Dinheiro(Currency::FromInt(100)));
    set("NFEI_IDCSTA", 0);
    set("NFEI_IDCSTB", QStringLiteral("00"));
    for (const char* c : {"NFEI_VLRUNITARIO", "NFEI_VLRDESCONTO", "NFEI_VLRIPI", "NFEI_VLRICMSST",
                          "NFEI_VLRISENTASNTRIBUTADA", "NFEI_VLROUTRAS", "NFEI_VLRBASEICMSST",
                          "NFEI_VLRSEMAPROVCREDITO", "NFEI_PIS_BC", "NFEI_PIS_VALOR",
                          "NFEI_COFINS_BC", "NFEI_COFINS_VALOR", "NFEI_VLRTOTAL"})
        set(c, Dinheiro(Currency()));
    set("NFEI_PIS_CST", AliquotaPIS > Currency() ? QStringLiteral("01") : QStringLiteral("07"));
    set("NFEI_PIS_ALIQUOTA", Dinheiro(AliquotaPIS));
    set("NFEI_COFINS_CST",
        AliquotaCOFINS > Currency() ? QStringLiteral("01") : QStringLiteral("07"));
    set("NFEI_COFINS_ALIQUOTA", Dinheiro(AliquotaCOFINS));
    // While FUltimoCFOP is 0 no value is set, so the item does not receive a CFOP of 0.
    if (FUltimoCFOP > 0)
        set("NFEI_IDCFOP", FUltimoCFOP);
    return r;
}

// Take the point before changing an item or its details, and hand it to CancelarEdicaoItem to undo
// the edit. Header, services and duplicatas are not covered.
TPontoEdicaoItemNFEntrada TRascunhoNFEntradaFireDAC::PontoEdicaoItem() {
    TPontoEdicaoItemNFEntrada p;
    p.Item = FItens.SavePoint();
    p.Grade = FGrades.SavePoint();
    p.Armas = FArmas.SavePoint();
    p.Series = FNumerosSerie.SavePoint();
    return p;
}

// The point must come from this same draft. The item counter is not rolled back: cancelling a new
// item 4 makes the next one 5.
void TRascunhoNFEntradaFireDAC::CancelarEdicaoItem(const TPontoEdicaoItemNFEntrada& p) {
    FGrades.RestoreSavePoint(p.Grade);
    FArmas.RestoreSavePoint(p.Armas);
    FNumerosSerie.RestoreSavePoint(p.Series);
    FItens.RestoreSavePoint(p.Item);
}

// Item numbers stay fixed while row positions can change after a deletion, so look the row up
// again then. Returns -1 when no item has the number.
int TRascunhoNFEntradaFireDAC::LinhaItem(int NumeroItem) const {
    for (int r = 0; r < FItens.RowCount(); ++r) {
        if (FItens.Value(r, "NFEI_IDNFENTRADAITEM").toInt() == NumeroItem)
            return r;
    }
    return -1;
}

void TRascunhoNFEntradaFireDAC::ExcluirDetalhesDoItem(CachedTable& t, const QString& coluna,
                                                      int numero) {
    // Goes from the end so that a deletion cannot shift rows still to be checked.
    for (int r = t.RowCount() - 1; r >= 0; --r) {
        if (t.Value(r, coluna).toInt() == numero)
            t.DeleteRow(r);
    }
}

void TRascunhoNFEntradaFireDAC::ExcluirItem(int Linha) {
    // The deletion spans several tables; if one step fails, this point puts them back together, so
    // an item cannot lose only part of its details.
    const TPontoEdicaoItemNFEntrada ponto = PontoEdicaoItem();
    try {
        // Linha is a row index, while the detail tables refer to the item by number, so the number
        // must be read before the row goes. With items 1 and 3, row 1 gives number 3.
        const int numero = FItens.Value(Linha, "NFEI_IDNFENTRADAITEM").toInt();
        ExcluirDetalhesDoItem(FGrades, QStringLiteral("ID_ITEM"), numero);
        ExcluirDetalhesDoItem(FArmas, QStringLiteral("NFEI_IDNFENTRADAITEM"), numero);
        FItens.DeleteRow(Linha);
    } catch (...) {
        CancelarEdicaoItem(ponto);
        throw;
    }
}

TCabecalhoNFEntrada TRascunhoNFEntradaFireDAC::LerCabecalho() const {
    TCabecalhoNFEntrada c;
    // Without a header row the result is a default-built structure, so PendenciasCabecalho can run
    // before IncluirCabecalho.
    if (FCabecalho.RowCount() == 0)
        return c;
    const auto v = [&](const char* campo) {
        return FCabecalho.Value(0, QString::fromLatin1(campo));
    };
    c.Modelo = Texto(v("NFE_IDTIPODOCUMENTO"));
    c.Situacao = Texto(v("NFE_SITUACAO"));
    c.Cancelado = Texto(v("NFE_CANCELADO"));
    c.TipoEmitente = Texto(v("NFE_TPEMITENTE"));
    c.APrazo = Texto(v("NFE_APRAZO"));
    c.ModalidadeFrete = Texto(v("NFE_MODFRETE"));
    c.Fornecedor = v("NFE_IDFORNECEDOR").toInt();
    c.BeneficioOperacoesInterestaduais = v("NFE_BENOPINTERESTADUAIS").toInt();
    // The null test separates a missing number from a stored 0, which toInt would merge.
    c.NumeroInformado = !v("NFE_NUMERO").isNull();
    c.Emissao = DataHora(v("NFE_DTEMISSAO"));
    c.Entrada = DataHora(v("NFE_DTENTRADA"));
    c.EmissaoInformada = c.Emissao.isValid();
    c.EntradaInformada = c.Entrada.isValid();
    c.Natureza = v("NFE_NATUREZAOPERACAO").toString();
    c.IncluiIPINaBase = Sim(v("NFE_BSICMSIPI"));
    c.IncluiFreteNaBase = Sim(v("NFE_BSICMSFRETE"));
    c.IncluiDespesasNaBase = Sim(v("NFE_BSICMSDESPESAS"));
    c.IncluiSeguroNaBase = Sim(v("NFE_BSICMSSEGURO"));
    c.SPEDFiscal = Sim(v("NFE_SPEDFISCAL"));
    c.SPEDContribuicoes = Sim(v("NFE_SPEDCONTRIBUICOES"));
    return c;
}

QStringList TRascunhoNFEntradaFireDAC::PendenciasCabecalho() const {
    return ListarPendenciasCabecalho(LerCabecalho());
}

// Collects the problems before throwing, so they arrive in one message, one per line. Items or
// services suffice on their own; only a draft with neither gets kSemItens.
void TRascunhoNFEntradaFireDAC::ValidarParaGravar() const {
    QStringList p = PendenciasCabecalho();
    if (FItens.RowCount() == 0 && FServicos.RowCount() == 0)
        p << kSemItens;
    if (!p.isEmpty())
        throw EArgumentoNFEntrada(p.join(QStringLiteral("\r\n")));
}

QVector<TDuplicataNFEntrada> TRascunhoNFEntradaFireDAC::LerDuplicatas() const {
    QVector<TDuplicataNFEntrada> d;
    for (int r = 0; r < FDuplicatas.RowCount(); ++r) {
        TDuplicataNFEntrada x;
        x.Numero = Texto(FDuplicatas.Value(r, "NUMERO_DOCUMENTO"));
        x.Vencimento = FDuplicatas.Value(r, "DT_VENCIMENTO").toDate();
        const QVariant valor = FDuplicatas.Value(r, "VALOR");
        // A value already held as Currency is taken as it is; other types go through double and
        // are rounded by FromDoubleBankers.
        x.Valor = valor.metaType() == QMetaType::fromType<Currency>()
                      ? valor.value<Currency>()
                      : Currency::FromDoubleBankers(valor.toDouble());
        d.append(x);
    }
    return d;
}

}  // namespace purchasing
