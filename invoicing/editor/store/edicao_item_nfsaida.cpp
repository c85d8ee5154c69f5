/*
 * Drives the editing of one invoice line held in the draft's in-memory items table, from choosing
 * the product to posting or cancelling. The constructor reads the company's parameters once and
 * builds the calculator from them. Loading a product or changing a code writes the dependent
 * fields into the row, and Recalcular then passes the row through the calculator and back. The
 * change handlers leave the row alone while it is in Browse state, so a line must be started or
 * opened first. Grid and serial rows live in separate detail tables, which savepoints keep in step
 * with the line when an edit is cancelled.
 */
#include "invoicing/editor/store/edicao_item_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"
#include "invoicing/editor/store/gtin_item_nfsaida.h"
#include "invoicing/editor/store/linha_calculo_nfsaida.h"
#include "invoicing/notes/store/fotografia_glp.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/calculo_item.h"
#include "invoicing/rules/core/mono_glp.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "tax/correspondencia/store/repositorio_correspondencia.h"

namespace invoicing {

using platform::db::MemoryTable;

namespace {

// Keeps the Currency type inside the variant, so a reader such as QuantidadeGrade can take the
// value back without passing through double.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// Rounds to two decimals with Arredondar first, so the conversion to Currency starts from a value
// that is already rounded.
Currency C2(double v) {
    return Currency::FromDoubleBankers(Arredondar(2, v));
}

// Trimming lets the callers compare codes such as "S" directly and use isEmpty even when a column
// comes padded with blanks.
QString Campo(platform::db::Query& q, const char* nome) {
    return q.FieldByName(QString::fromLatin1(nome)).AsString().trimmed();
}

// A null column reads as zero, so callers cannot tell a missing rate from a rate of zero.
Currency CampoM(platform::db::Query& q, const char* nome) {
    const auto& f = q.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? Currency() : Currency::FromDoubleBankers(f.AsFloat());
}

// Product code that switches on the GLP rules in ANPAlterado, PainelMonoGLP,
// CalcularPreviaMonoProprio and Gravar.
const QString kANPGLP = QStringLiteral("210203001");

}  // namespace

// The company parameters are read before the calculation context is filled, because
// PartilhaVisivel and the other visibility tests depend on FUFEmpresa and FSimplesNacional. The
// draft is kept by reference and must outlive this object.
TEdicaoItemNFSaida::TEdicaoItemNFSaida(TRascunhoNFSaidaFireDAC& rascunho, bool novo, int ultimoCFOP,
                                       const TDestinatarioItemNFSaida& destinatario,
                                       const QString& definicao)
    : FRascunho(rascunho),
      FDefinicao(definicao),
      FCadNovo(novo),
      FUltimoCFOP(ultimoCFOP),
      FDestinatario(destinatario) {
    {
        // The inner block releases this query before the calculator is built. Without a parameter
        // row the members keep their initial values.
        auto p = AbrirParametrosEmpresaItem();
        if (!p->Eof()) {
            const QString regime = Campo(p.Consulta(), "EMP_REGIMETRIBUTARIO");
            // Regime "M" sets both flags, so code that tests FSimplesNacional covers MEI too. Only
            // FMEI tells them apart, and it leaves the credit percentage unread.
            FSimplesNacional = regime == QLatin1String("S") || regime == QLatin1String("M");
            FMEI = regime == QLatin1String("M");
            if (!FMEI)
                FPercentualCreditoSN = CampoM(p.Consulta(), "EMP_PC_CREDITO_ICMS_SN");
            FUFEmpresa = Campo(p.Consulta(), "EMP_UF").toUpper();
            FAbateICMS = Campo(p.Consulta(), "EMP_ABATE_PIS_COFINS_BASEICMS") == QLatin1String("S");
            FCalcularDesonerado =
                Campo(p.Consulta(), "EMP_CALCULAR_ICMS_DESONERADO") == QLatin1String("S");
            FComercializaArmas =
                Campo(p.Consulta(), "EMP_COMERCIALIZA_ARMAS_FOGO") == QLatin1String("S");
        }
    }
    TContextoCalculoItem cx;
    const MemoryTable& c = FRascunho.FCabecalho;
    cx.DataEmissao = c.Value(QStringLiteral("NFS_DTEMISSAO")).toDate();
    cx.SimplesNacional = FSimplesNacional;
    cx.MEI = FMEI;
    cx.ContribuinteICMS = FDestinatario.ContribuinteICMS;
    cx.AbateICMSDaBCPisCofins = FAbateICMS;
    cx.CalcularICMSDesonerado = FCalcularDesonerado;
    cx.PartilhaVisivel = PartilhaVisivel();
    cx.IIVisivel = IIVisivel();
    cx.IPIDevolvidoVisivel = IPIDevolvidoVisivel();
    TServicosCalculoItem s;
    s.CFOPTributaIPI = [](const QString& cfop) { return invoicing::CFOPTributaIPI(cfop); };
    MemoryTable& itens = FRascunho.FItens;
    // The row still holds the old amounts while a calculation runs, since Recalcular writes the
    // results back only at the end. The preview therefore starts from the row and replaces the
    // total, ICMS, PIS and COFINS with the values just computed.
    s.CalcularPreviaRTCItem = [&itens](const TItemNFSaidaCalculo& it, const QDate& d) {
        TItemPreviaRTC p = LerItemPreviaRTC(itens);
        p.NFSI_VLRTOTAL = it.NFSI_VLRTOTAL;
        p.NFSI_VLRICMS = it.NFSI_VLRICMS;
        p.NFSI_PIS_VLRIMPOSTO = it.NFSI_PIS_VLRIMPOSTO;
        p.NFSI_COFINS_VLRIMPOSTO = it.NFSI_COFINS_VLRIMPOSTO;
        TValoresRTCItem v;
        invoicing::CalcularPreviaRTCItem(p, v, d);
        return v;
    };
    FCalculo = std::make_unique<TCalculoItemNFSaida>(cx, s);
    MarcarPontos();
}

TEdicaoItemNFSaida::~TEdicaoItemNFSaida() = default;

// Called on construction, after a save and after a cancel, so Cancelar undoes only the grid and
// serial changes made since the latest of these.
void TEdicaoItemNFSaida::MarcarPontos() {
    FPontoGrade = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades).SavePoint();
    FPontoSeries = FRascunho.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie).SavePoint();
}

// The recipient's state is trimmed and put in upper case to match FUFEmpresa, which was stored
// that way: "sp " against "SP" is inside the state. "EX" is tested first and wins over the
// comparison.
TTipoEmissaoNF TEdicaoItemNFSaida::TipoEmissao() const {
    const QString uf = FDestinatario.UF.trimmed().toUpper();
    if (uf == QLatin1String("EX"))
        return TTipoEmissaoNF::teExterior;
    return uf == FUFEmpresa ? TTipoEmissaoNF::teDentroEstado : TTipoEmissaoNF::teForaEstado;
}

// All three conditions must hold. A foreign recipient is classed as teExterior, so it does not
// qualify even as a final consumer.
bool TEdicaoItemNFSaida::PartilhaVisivel() const {
    return FDestinatario.ConsumidorFinal && TipoEmissao() == TTipoEmissaoNF::teForaEstado &&
           !FSimplesNacional;
}

bool TEdicaoItemNFSaida::IIVisivel() const {
    return TipoEmissao() == TTipoEmissaoNF::teExterior &&
           CampoTexto(FRascunho.FCabecalho, QStringLiteral("NFS_SITUACAO")).trimmed() ==
               QLatin1String("A");
}

bool TEdicaoItemNFSaida::IPIDevolvidoVisivel() const {
    const MemoryTable& c = FRascunho.FCabecalho;
    return CampoTexto(c, QStringLiteral("NFS_TIPO")).trimmed() == QLatin1String("S") &&
           CampoTexto(c, QStringLiteral("NFS_FINALIDADE")).trimmed() == QLatin1String("D");
}

// Any state but Browse counts as editing, so a newly inserted row that is not posted yet passes as
// well as one being changed.
bool TEdicaoItemNFSaida::EmEdicao() const {
    return FRascunho.FItens.State() != MemoryTable::RowState::Browse;
}

void TEdicaoItemNFSaida::Definir(const char* campo, const QVariant& valor) {
    FRascunho.FItens.SetValue(QString::fromLatin1(campo), valor);
}

QString TEdicaoItemNFSaida::Texto(const char* campo) const {
    return CampoTexto(FRascunho.FItens, QString::fromLatin1(campo)).trimmed();
}

Currency TEdicaoItemNFSaida::Moeda(const char* campo) const {
    return CampoMoeda(FRascunho.FItens, QString::fromLatin1(campo));
}

// With false, the share and the destination rates are overwritten, as a fresh line needs. With
// true, only values of zero or below are filled, so rates already on the line survive. Nothing is
// written unless the recipient is in another Brazilian state.
void TEdicaoItemNFSaida::PreencherInterestadual(bool somenteVazios) {
    if (TipoEmissao() != TTipoEmissaoNF::teForaEstado)
        return;
    if (!somenteVazios || Moeda("NFSI_P_ICMS_INTER_PART") <= Currency())
        Definir("NFSI_P_ICMS_INTER_PART", V(C2(PercentualPartilhaDestino())));
    // One lookup returns both rates, so it runs when either is missing, and each is tested again
    // before writing. With 18 in NFSI_P_ICMS_UF_DEST and 0 in NFSI_P_FCP_UF_DEST, only the second
    // is replaced.
    if (!somenteVazios || Moeda("NFSI_P_ICMS_UF_DEST") <= Currency() ||
        Moeda("NFSI_P_FCP_UF_DEST") <= Currency()) {
        Currency icms, fcp;
        LerAliquotasInternasUF(FDestinatario.UF.trimmed().toUpper(), icms, fcp);
        if (!somenteVazios || Moeda("NFSI_P_ICMS_UF_DEST") <= Currency())
            Definir("NFSI_P_ICMS_UF_DEST", V(icms));
        if (!somenteVazios || Moeda("NFSI_P_FCP_UF_DEST") <= Currency())
            Definir("NFSI_P_FCP_UF_DEST", V(fcp));
    }
    // This rate is derived from NFSI_IDCSTA, so it waits for the fill-only mode, which
    // CarregarProduto uses after copying that code from the product.
    if (somenteVazios && Moeda("NFSI_P_ICMS_INTER") <= Currency())
        Definir("NFSI_P_ICMS_INTER",
                V(C2(AliquotaInterestadual(Texto("NFSI_IDCSTA"), FUFEmpresa, FDestinatario.UF))));
}

// FUltimoCFOP carries the CFOP of the last saved line into the next one. The interstate fields are
// filled after IniciarItem because they are written into the row it starts.
void TEdicaoItemNFSaida::IniciarNovoItem() {
    FRascunho.IniciarItem(FUltimoCFOP);
    FUtilizaNumSerie = FUtilizaGrade = false;
    PreencherInterestadual(false);
}

void TEdicaoItemNFSaida::EditarItem() {
    MemoryTable& itens = FRascunho.FItens;
    if (itens.IsEmpty())
        throw EItemNFSaida(QStringLiteral("Nenhum item para editar."));
    // The two flags describe the product rather than the row, so they are looked up again here.
    // This happens before Edit, so a failing lookup leaves the row in Browse state.
    const int produto = CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0);
    FUtilizaNumSerie = produto > 0 && ProdutoUsaNumeroSerie(produto);
    FUtilizaGrade = ProdutoTemGrade(produto);
    itens.Edit();
}

// Copies the product's data into the row, suggests a CFOP, collects serial numbers and then runs
// the change handlers over the result. The grid flag is refreshed before the guards, so it changes
// even when the product is zero or the row is not being edited. A product that is not found leaves
// the row untouched.
void TEdicaoItemNFSaida::CarregarProduto(int produto, const TEscolhaSeries& escolherSeries) {
    FUtilizaGrade = ProdutoTemGrade(produto);
    if (produto <= 0 || !EmEdicao())
        return;
    // A product whose tax configurations are not registered yet still gives the line its own
    // data (unit, price, situations, classification); the taxes it lacks stay empty.
    auto q = AbrirProdutoTributacaoOpcional(produto);
    if (q->Eof())
        return;
    platform::db::Query& p = q.Consulta();
    const MemoryTable& c = FRascunho.FCabecalho;
    const QString tipo = CampoTexto(c, QStringLiteral("NFS_TIPO")).trimmed();
    const QString finalidade = CampoTexto(c, QStringLiteral("NFS_FINALIDADE")).trimmed();
    Definir("NFSI_IDPRODUTO", produto);
    Definir("NFSI_IDUNIDADE", Campo(p, "PROD_IDUNIDADE"));
    Definir("NFSI_SN_ALIQCREDITO", V(FPercentualCreditoSN));
    Definir("NFSI_BASEICMS", V(CampoM(p, "PROD_BASEICMS")));
    Definir("NFSI_VLRALIQUOTA", V(CampoM(p, "PROD_ICMS")));
    Definir("NFSI_IDCSTA", Campo(p, "PROD_IDCSTA"));
    Definir("NFSI_IDCSTB", Campo(p, "PROD_IDCSTB"));
    Definir("NFSI_PESOLIQUIDO", V(CampoM(p, "PROD_PESOLIQUIDO")));
    Definir("NFSI_CEST", Campo(p, "PROD_CEST"));
    Definir("NFSI_COMB_CODANP", Campo(p, "PROD_CODANP"));
    Definir("NFSI_COMB_CIDE_ALIQUOTA", V(CampoM(p, "PROD_ALIQ_CIDE")));
    Definir("NFSI_GAS_PGLP", V(CampoM(p, "PROD_GAS_PGLP")));
    Definir("NFSI_GAS_PGNN", V(CampoM(p, "PROD_GAS_PGNN")));
    Definir("NFSI_GAS_PGNI", V(CampoM(p, "PROD_GAS_PGNI")));
    Definir("NFSI_GAS_VPART", V(CampoM(p, "PROD_GAS_VPART")));
    Definir("CCLASSTRIB", Campo(p, "CCLASSTRIB"));
    // The taxable GTIN, unit and quantity are replaced only when the product has its own;
    // otherwise the row keeps what it holds.
    if (!Campo(p, "PROD_TRIB_GTIN").isEmpty())
        Definir("NFSI_TRIB_GTIN", Campo(p, "PROD_TRIB_GTIN"));
    if (!Campo(p, "PROD_TRIB_UNID").isEmpty())
        Definir("NFSI_TRIB_UNID", Campo(p, "PROD_TRIB_UNID"));
    if (CampoM(p, "PROD_TRIB_QT") > Currency())
        Definir("NFSI_TRIB_QT", V(CampoM(p, "PROD_TRIB_QT")));
    // Outside Simples the field becomes null, so no CSOSN from an earlier product remains on the
    // line.
    Definir("NFSI_SN_CSOSN", FSimplesNacional ? QVariant(Campo(p, "PROD_CSOSN")) : QVariant());
    if (tipo != QLatin1String("E")) {
        Definir("NFSI_VLRUNITARIO", V(CampoM(p, "PROD_VLRUNITARIO")));
        Definir("NFSI_PIS_SITUACAO", Campo(p, "PIS_CST"));
        Definir("NFSI_PIS_IDNATUREZA_RECEITA",
                p.FieldByName(QStringLiteral("PIS_NATUREZA")).Value());
        Definir("NFSI_COFINS_SITUACAO", Campo(p, "COFINS_CST"));
        Definir("NFSI_COFINS_IDNATUREZA_RECEITA",
                p.FieldByName(QStringLiteral("COFINS_NATUREZA")).Value());
    } else {
        // An entry is priced at the purchase value, except with finality "D", which uses
        // PROD_VLRUNITARIO just as an exit does.
        Definir(
            "NFSI_VLRUNITARIO",
            V(CampoM(p, finalidade == QLatin1String("D") ? "PROD_VLRUNITARIO" : "PROD_VLRCOMPRA")));
        // An entry takes the CSTs the company's PIS/COFINS correspondence maps the product's
        // to (none mapped: blank); the natures are not copied.
        const auto correspondente = [this](const QString& cst) -> QVariant {
            // The lookup takes a number, so "01" is sent as 1. Blank or non-numeric text gives
            // null without a lookup.
            bool ok = false;
            const int n = cst.toInt(&ok);
            if (cst.isEmpty() || !ok)
                return QVariant();
            const QString c = tax::GetCstCorrespondente(
                platform::db::ConnectionDefinitions::Global().Resolve(FDefinicao), n);
            return c.isEmpty() ? QVariant() : QVariant(c);
        };
        Definir("NFSI_PIS_SITUACAO", correspondente(Campo(p, "PIS_CST")));
        Definir("NFSI_COFINS_SITUACAO", correspondente(Campo(p, "COFINS_CST")));
    }
    Definir("NFSI_IPI_BASE", V(CampoM(p, "IPI_BC")));
    Definir("NFSI_IPI_SITUACAO", Campo(p, "IPI_CST"));
    Definir("NFSI_IPI_ALIQUOTA", V(CampoM(p, "IPI_ALIQUOTA")));
    Definir("NFSI_PIS_BASE", V(CampoM(p, "PIS_BC")));
    Definir("NFSI_PIS_ALIQUOTA", V(CampoM(p, "PIS_ALIQUOTA")));
    Definir("NFSI_COFINS_BASE", V(CampoM(p, "COFINS_BC")));
    Definir("NFSI_COFINS_ALIQUOTA", V(CampoM(p, "COFINS_ALIQUOTA")));
    FUtilizaNumSerie = Campo(p, "PROD_UTILIZA_NUMSERIE") == QLatin1String("S");
    const QString ncm = Campo(p, "PROD_CODNCM"), cfopProduto = Campo(p, "PROD_CFOP");
    // With finality "D" the suggestion comes from the draft and takes the origin CFOP and the unit
    // into account; otherwise it comes from the operation, the NCM and both states. A result that
    // is not above zero leaves the current CFOP in place.
    if (finalidade != QLatin1String("D")) {
        const QString cfop = SugerirCFOPOperacao(tipo != QLatin1String("E"), ncm, cfopProduto,
                                                 false, FDestinatario.UF, FUFEmpresa);
        if (cfop.toInt() > 0)
            Definir("NFSI_IDCFOP", cfop.toInt());
    } else {
        const int cfop = FRascunho.SugerirCFOPDevolucao(
            produto, CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_CFOP_ORIGEM_DEV"), 0),
            Texto("NFSI_IDUNIDADE"));
        if (cfop > 0)
            Definir("NFSI_IDCFOP", cfop);
    }
    if (FUtilizaNumSerie) {
        // For a serial-numbered product the quantity is the count of chosen numbers: three numbers
        // give 3. It is zeroed first, so it stays 0 when there is no chooser or the choice is
        // declined.
        Definir("NFSI_QUANTIDADE", V(Currency()));
        QStringList numeros;
        if (escolherSeries && escolherSeries(produto, numeros)) {
            MemoryTable& series = FRascunho.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie);
            for (const QString& n : numeros) {
                series.Append();
                // A failure cancels the half-filled row, so the table is not left in edit state,
                // and then passes the error on. Rows already posted by this loop remain until
                // Cancelar returns to the savepoint.
                try {
                    series.SetValue(QStringLiteral("ID_PRODUTO"), produto);
                    series.SetValue(QStringLiteral("NUMERO_SERIE"), n);
                    series.SetValue(QStringLiteral("ID_NFVENDA"),
                                    c.Value(QStringLiteral("NFS_IDNFSAIDA")));
                    series.SetValue(QStringLiteral("ID_NFVENDA_SERIE"),
                                    c.Value(QStringLiteral("NFS_SERIE")));
                    series.Post();
                } catch (...) {
                    series.Cancel();
                    throw;
                }
            }
            Definir("NFSI_QUANTIDADE", V(Currency::FromInt(int(numeros.size()))));
        }
    }
    // The order matters. The empty interstate rates need the origin code copied above, the CFOP
    // may replace the product's taxes with those of a fiscal class, and the CST then clears what
    // does not apply. CSTAlterado is called again here because CFOPAlterado returns early when no
    // class is found. The total comes last, over the final rates.
    PreencherInterestadual(true);
    CFOPAlterado();
    CSTAlterado();
    if (FSimplesNacional)
        CSOSNAlterado();
    QuantidadeOuValorAlterado();
}

// Turns typed text into the code of an active product, or throws. One match is taken directly,
// while several are handed to the chooser. A missing chooser or a choice of zero ends in the same
// "not found" error as no match. The row is not touched, so the caller still has to load the
// product.
int TEdicaoItemNFSaida::ValidarProdutoDigitado(const QString& texto,
                                               const TEscolhaProduto& escolher) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        throw EItemNFSaida(QStringLiteral("Informe o Código do produto!"));
    const QString naoEncontrado = QStringLiteral("Código do Produto não encontrado!");
    const std::vector<int> codigos = ProcurarCodigosProduto(t);
    int produto = 0;
    if (codigos.size() == 1)
        produto = codigos.front();
    else if (codigos.size() > 1 && escolher)
        produto = escolher(codigos);
    if (produto <= 0)
        throw EItemNFSaida(naoEncontrado);
    auto c = AbrirDescricaoProduto(produto);
    if (c->Eof())
        throw EItemNFSaida(naoEncontrado);
    if (c->FieldByName(QStringLiteral("PROD_ATIVO")).AsString().trimmed() != QLatin1String("S"))
        throw EItemNFSaida(QStringLiteral("O Produto digitado se encontra desativado!"));
    return produto;
}

// Applies the fiscal class found for the product, the CFOP and the recipient's state.
void TEdicaoItemNFSaida::CFOPAlterado() {
    const int produto = CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"), 0);
    const int cfop = CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDCFOP"), 0);
    if (!EmEdicao() || produto <= 0 || cfop <= 0)
        return;
    auto classe = AbrirClasseFiscalItem(produto, cfop, FDestinatario.UF);
    // Without a class, the taxes already on the line stay and only the amounts are refreshed.
    if (!classe || (*classe)->Eof()) {
        Recalcular();
        return;
    }
    platform::db::Query& q = classe->Consulta();
    // The class replaces the line's taxes even where its columns are null: a missing rate becomes
    // 0 rather than keeping the product's. The CSOSN is the exception and changes only when the
    // class has one.
    Definir("NFSI_IDCSTB", Campo(q, "ICMS_CST"));
    if (!Campo(q, "ICMS_CSOSN").isEmpty())
        Definir("NFSI_SN_CSOSN", Campo(q, "ICMS_CSOSN"));
    Definir("NFSI_VLRALIQUOTA", V(CampoM(q, "ICMS_ALIQUOTA")));
    Definir("NFSI_BASEICMS", V(CampoM(q, "ICMS_BASE_CALCULO")));
    Definir("NFSI_IPI_SITUACAO", Campo(q, "IPI_CST"));
    Definir("NFSI_IPI_ALIQUOTA", V(CampoM(q, "IPI_ALIQUOTA")));
    Definir("NFSI_PIS_SITUACAO", Campo(q, "PIS_CST"));
    Definir("NFSI_PIS_ALIQUOTA", V(CampoM(q, "PIS_ALIQUOTA")));
    Definir("NFSI_COFINS_SITUACAO", Campo(q, "COFINS_CST"));
    Definir("NFSI_COFINS_ALIQUOTA", V(CampoM(q, "COFINS_ALIQUOTA")));
    Definir("NFSI_ST_BASECALC", V(CampoM(q, "ST_BASE_CALCULO")));
    Definir("NFSI_ST_ALIQUOTA", V(CampoM(q, "ST_ALIQUOTA")));
    Definir("NFSI_ST_PCMVA", V(CampoM(q, "ST_MVA")));
    // An earlier CSOSN without credit may have zeroed this percentage, so it is restored before
    // CSOSNAlterado decides again whether the current code allows it.
    if (FSimplesNacional)
        Definir("NFSI_SN_ALIQCREDITO", V(FPercentualCreditoSN));
    CSTAlterado();
    if (FSimplesNacional)
        CSOSNAlterado();
    // Needed even though CSTAlterado recalculates: that method returns early on a blank CST, and
    // CSOSNAlterado may have cleared the credit since.
    Recalcular();
}

void TEdicaoItemNFSaida::CSTAlterado() {
    const QString cst = Texto("NFSI_IDCSTB");
    if (cst.isEmpty() || !EmEdicao())
        return;
    // The effects are applied in this order so that zeroing wins: if both BaseCem and ZerarICMS
    // are set, the base goes to 100 and then to 0.
    const TEfeitoCST e = EfeitoCST(cst);
    if (e.BaseCem)
        Definir("NFSI_BASEICMS", V(Currency::FromInt(100)));
    if (e.ZerarICMS)
        for (const char* f :
             {"NFSI_BASEICMS", "NFSI_VLRALIQUOTA", "NFSI_VLRBASEICMS", "NFSI_VLRICMS"})
            Definir(f, V(Currency()));
    if (e.ZerarST)
        for (const char* f : {"NFSI_ST_BASECALC", "NFSI_ST_ALIQUOTA", "NFSI_ST_PCMVA"})
            Definir(f, V(Currency()));
    if (e.LimparDesoneracao) {
        Definir("NFSI_VICMSDESON", V(Currency()));
        Definir("NFSI_MOTDESICMS", QVariant());
    }
    Recalcular();
    // The benefit code belongs to the pair of product and CST, so it is looked up on each change
    // and set to null when none is found. Otherwise the code of the previous CST would stay on the
    // line.
    const int produto = CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"), 0);
    QString beneficio;
    if (produto > 0) {
        auto b = AbrirCodigoBeneficio(produto, cst.toInt());
        if (!b->Eof())
            beneficio = b->Fields(0).AsString().trimmed();
    }
    Definir("NFSI_CBENEF", beneficio.isEmpty() ? QVariant() : QVariant(beneficio));
}

// Clears the credit rate and amount when the code gives no credit. It does not recalculate;
// CFOPAlterado and CarregarProduto do so after calling it.
void TEdicaoItemNFSaida::CSOSNAlterado() {
    const QString csosn = Texto("NFSI_SN_CSOSN");
    if (csosn.isEmpty() || !EmEdicao())
        return;
    if (!HabilitacaoCSOSN(csosn, FMEI).Credito) {
        Definir("NFSI_SN_ALIQCREDITO", V(Currency()));
        Definir("NFSI_SN_VLRCREDITO", V(Currency()));
    }
}

void TEdicaoItemNFSaida::IPIAlterado() {
    if (!EmEdicao())
        return;
    const QString s = Texto("NFSI_IPI_SITUACAO");
    // A blank situation clears the base and rate here, whereas in PISCOFINSAlterado a blank one
    // leaves the row as it is.
    if (s.isEmpty() || IPILimpaBaseAliquota(s)) {
        Definir("NFSI_IPI_BASE", V(Currency()));
        Definir("NFSI_IPI_ALIQUOTA", V(Currency()));
    }
    Recalcular();
}

// Serves both taxes, with the flag choosing the field names. The revenue nature is cleared when
// the situation does not require one, by the same test that Gravar uses to demand it.
void TEdicaoItemNFSaida::PISCOFINSAlterado(bool cofins) {
    const QString s = Texto(cofins ? "NFSI_COFINS_SITUACAO" : "NFSI_PIS_SITUACAO");
    if (s.isEmpty() || !EmEdicao())
        return;
    if (PISCOFINSLimpaBaseAliquota(s)) {
        Definir(cofins ? "NFSI_COFINS_BASE" : "NFSI_PIS_BASE", V(Currency()));
        Definir(cofins ? "NFSI_COFINS_ALIQUOTA" : "NFSI_PIS_ALIQUOTA", V(Currency()));
    }
    if (!NaturezaReceitaObrigatoria(s))
        Definir(cofins ? "NFSI_COFINS_IDNATUREZA_RECEITA" : "NFSI_PIS_IDNATUREZA_RECEITA",
                QVariant());
    Recalcular();
}

void TEdicaoItemNFSaida::QuantidadeOuValorAlterado() {
    if (!EmEdicao())
        return;
    // The discount is for the whole line, not per unit: 3 x 10.50 - 1.50 gives 30.00. The total
    // must be in the row before Recalcular, which reads it from there.
    const double total =
        Moeda("NFSI_QUANTIDADE").ToDouble() * Moeda("NFSI_VLRUNITARIO").ToDouble() -
        Moeda("NFSI_VLRDESCONTO").ToDouble();
    Definir("NFSI_VLRTOTAL", V(C2(total)));
    Recalcular();
}

// Inverse of QuantidadeOuValorAlterado: the discount is added back before dividing, so (30.00 +
// 1.50) / 3 gives 10.50.
void TEdicaoItemNFSaida::RecalcularUnitarioPeloTotal() {
    const Currency quantidade = Moeda("NFSI_QUANTIDADE");
    // With no quantity there is no unit value to recompute.
    if (!EmEdicao() || quantidade == Currency())
        return;
    const double unitario =
        (Moeda("NFSI_VLRTOTAL").ToDouble() + Moeda("NFSI_VLRDESCONTO").ToDouble()) /
        quantidade.ToDouble();
    // Four decimals are kept, so a total of 10.00 over 3 units gives 3.3333. Calling Recalcular
    // directly avoids deriving the typed total again from this rounded value.
    Definir("NFSI_VLRUNITARIO", V(Currency::FromDoubleBankers(Arredondar(4, unitario))));
    Recalcular();
}

// Reads the row into a plain structure, runs the calculator on it and writes the result back.
// Callers must store their changes in the row first, because the calculation sees nothing else of
// them.
void TEdicaoItemNFSaida::Recalcular(bool forcarRTC) {
    MemoryTable& itens = FRascunho.FItens;
    if (!EmEdicao())
        return;
    FCalculo->Contexto().EmEdicao = true;
    TItemNFSaidaCalculo item = LerItemCalculoNFSaida(itens);
    FCalculo->Recalcular(item, forcarRTC);
    GravarItemCalculoNFSaida(itens, item);
}

// Returns the message to show, or an empty string when the value is accepted, and leaves the row
// alone. Fields not named here are accepted with any value. The poverty fund limit is inclusive: 2
// passes and 2.01 does not.
QString TEdicaoItemNFSaida::ValidarValorDigitado(const QString& campo, double valor) {
    if (campo == QLatin1String("NFSI_P_FCP_UF_DEST") && valor > 2)
        return QString::fromUtf8("Alíquota para o fundo de pobreza é limitada a 2%!");
    if (campo == QLatin1String("NFSI_P_ICMS_INTER") && !AliquotaInterestadualValida(valor))
        return QString::fromUtf8(
            "Alíquota interestadual das UF envolvidas deve ser 4%, 7% ou 12%!");
    // Both sides are rounded to two decimals, so small floating-point differences do not reject a
    // correct percentage.
    if (campo == QLatin1String("NFSI_P_ICMS_INTER_PART") &&
        Arredondar(2, valor) != Arredondar(2, PercentualPartilhaDestino()))
        return QString::fromUtf8(
                   "Percentual de ICMS Interestadual para a UF de destino deve ser %1!")
            .arg(QString::number(PercentualPartilhaDestino(), 'f', 2));
    if (campo == QLatin1String("NFSI_P_ICMS_UF_DEST") && valor <= 0)
        return QString::fromUtf8("Alíquota interna da UF de Destino precisa ser informada!");
    return QString();
}

// The detail table can hold grid rows of several lines, so only those with the current line's
// number are summed. With no matching row the result is zero.
Currency TEdicaoItemNFSaida::QuantidadeGrade() const {
    const MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    const int item = CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDNFSAIDAITEM"), 0);
    const int cItem = g.FieldIndex(QStringLiteral("ID_ITEM"));
    const int cQtd = g.FieldIndex(QStringLiteral("QUANTIDADE"));
    Currency soma;
    for (int i = 0; i < g.RecordCount(); ++i)
        if (g.ValueAt(i, cItem).toInt() == item) {
            // A cell already holding Currency is taken as it is; other types go through double and
            // are converted.
            const QVariant v = g.ValueAt(i, cQtd);
            soma = soma + (v.metaType() == QMetaType::fromType<Currency>()
                               ? v.value<Currency>()
                               : Currency::FromDoubleBankers(v.toDouble()));
        }
    return soma;
}

// The grid rules the quantity here: whatever was on the line is replaced by the sum of its grid
// rows, and the total follows.
void TEdicaoItemNFSaida::ContarGrade() {
    if (EmEdicao()) {
        Definir("NFSI_QUANTIDADE", V(QuantidadeGrade()));
        QuantidadeOuValorAlterado();
    }
}

void TEdicaoItemNFSaida::AdicionarGrade(const std::vector<TVarianteGrade>& variantes) {
    if (CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"), 0) < 1)
        throw EItemNFSaida(QString::fromUtf8("Escolha a mercadoria antes de visualizar a grade."));
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    const MemoryTable& c = FRascunho.FCabecalho;
    for (const TVarianteGrade& v : variantes) {
        g.Append();
        try {
            g.SetValue(QStringLiteral("SERIE_NF"), c.Value(QStringLiteral("NFS_SERIE")));
            g.SetValue(QStringLiteral("ID_NF"), c.Value(QStringLiteral("NFS_IDNFSAIDA")));
            g.SetValue(QStringLiteral("ID_ITEM"),
                       FRascunho.FItens.Value(QStringLiteral("NFSI_IDNFSAIDAITEM")));
            g.SetValue(QStringLiteral("ID_GRADE"), v.Id);
            // A variant enters with quantity 1, so adding three to an empty grid gives the line a
            // quantity of 3 until AlterarQuantidadeGrade changes one.
            g.SetValue(QStringLiteral("QUANTIDADE"), V(Currency::FromInt(1)));
            g.SetValue(QStringLiteral("COR"), v.Cor);
            g.SetValue(QStringLiteral("TAMANHO"), v.Tamanho);
            g.Post();
        } catch (...) {
            g.Cancel();
            throw;
        }
    }
    ContarGrade();
}

void TEdicaoItemNFSaida::AlterarQuantidadeGrade(int grade, Currency quantidade) {
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    // The line number is part of the key because the same grid id can occur on other lines of the
    // note. If no row matches, neither the grid nor the line changes.
    if (!g.Locate({QStringLiteral("ID_ITEM"), QStringLiteral("ID_GRADE")},
                  {FRascunho.FItens.Value(QStringLiteral("NFSI_IDNFSAIDAITEM")), grade}))
        return;
    g.Edit();
    g.SetValue(QStringLiteral("QUANTIDADE"), V(quantidade));
    g.Post();
    ContarGrade();
}

void TEdicaoItemNFSaida::RemoverGrade(int grade) {
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    if (g.Locate({QStringLiteral("ID_ITEM"), QStringLiteral("ID_GRADE")},
                 {FRascunho.FItens.Value(QStringLiteral("NFSI_IDNFSAIDAITEM")), grade}))
        g.Delete();
    // Recounts whether or not a row was found. Removing the last variant brings the quantity down
    // to 0.
    ContarGrade();
}

// Checks the line, refreshes its taxes and posts it. The validations come before Post, so one that
// throws leaves the row open and the savepoints unchanged, and the user can correct the line or
// cancel.
void TEdicaoItemNFSaida::Gravar(products::IModuloGTIN* modulo,
                                const std::function<void(const QString&)>& informar,
                                const std::function<void()>& recalcularNota) {
    if (!EmEdicao())
        return;
    MemoryTable& itens = FRascunho.FItens;
    if (Texto("CCLASSTRIB").isEmpty())
        throw platform::db::DbError(
            QString::fromUtf8(
                "O item do produto %1 está sem classificação tributária (cClassTrib).\n\nEm "
                "Cadastros > Produtos > Produtos, edite o produto. Na aba ICMS, preencha Class. "
                "Tributária com o código aplicável e salve. Depois, preencha o mesmo campo na aba "
                "Reforma Tributária deste item e salve.")
                .arg(CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0)));
    // The revenue nature is required for the situations 02 to 06.
    if (NaturezaReceitaObrigatoria(Texto("NFSI_PIS_SITUACAO")) &&
        Texto("NFSI_PIS_IDNATUREZA_RECEITA").isEmpty())
        throw EItemNFSaida(QStringLiteral("Informe a Natureza da Receita do PIS."));
    if (NaturezaReceitaObrigatoria(Texto("NFSI_COFINS_SITUACAO")) &&
        Texto("NFSI_COFINS_IDNATUREZA_RECEITA").isEmpty())
        throw EItemNFSaida(QStringLiteral("Informe a Natureza da Receita da Cofins."));
    // Either code alone, CST 90 or CSOSN 900, is enough to keep the typed ICMS values. The full
    // recalculation runs only when both differ.
    if (Texto("NFSI_IDCSTB") != QLatin1String("90") &&
        Texto("NFSI_SN_CSOSN") != QLatin1String("900")) {
        Recalcular(true);
    } else {
        // The user's ICMS values stay; only the IBS/CBS preview is refreshed.
        TValoresRTCItem v;
        invoicing::CalcularPreviaRTCItem(
            LerItemPreviaRTC(itens), v,
            FRascunho.FCabecalho.Value(QStringLiteral("NFS_DTEMISSAO")).toDate());
        GravarValoresRTCNoItem(itens, v);
    }
    // Holds the tax classification for the GLP product and stays empty for others, which skips
    // both checks below. The preview is called for its exceptions; its text is not used here.
    const QString glp = Texto("NFSI_COMB_CODANP") == kANPGLP ? Texto("CCLASSTRIB") : QString();
    // The own tax must be computable before the line is kept.
    if (glp == QLatin1String("620001"))
        CalcularPreviaMonoProprio();
    if (glp == QLatin1String("620006")) {
        if (!FConfirmacaoMono)
            throw EItemNFSaida(QStringLiteral(
                "Confira e confirme os valores retidos para o produto e a quantidade informados."));
        // Null is tested on the raw value because zero is an accepted answer while an unanswered
        // field is not.
        if (FRascunho.FItens.Value(QStringLiteral("RTC_MONO_IBS_RET")).isNull() ||
            FRascunho.FItens.Value(QStringLiteral("RTC_MONO_CBS_RET")).isNull())
            throw EItemNFSaida(QString::fromUtf8(
                "Informe os valores de IBS e CBS retidos anteriormente para o GLP; informe zero "
                "quando aplicavel."));
        if (Moeda("RTC_MONO_IBS_RET") < Currency() || Moeda("RTC_MONO_CBS_RET") < Currency())
            throw EItemNFSaida(
                QString::fromUtf8("Os valores monofasicos retidos nao podem ser negativos."));
    }
    const QString aviso = ValidarGTINItemNFSaida(
        CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0), Texto("NFSI_CEST"), modulo);
    // A returned warning is only shown and does not stop the save; without a callback it is
    // dropped.
    if (!aviso.isEmpty() && informar)
        informar(aviso);
    // The CFOP is kept for the next new line, and the item number for the confirmation registered
    // after Post.
    FUltimoCFOP = CampoInteiro(itens, QStringLiteral("NFSI_IDCFOP"), 0);
    const int item = CampoInteiro(itens, QStringLiteral("NFSI_IDNFSAIDAITEM"), 0);
    itens.Post();
    FRascunho.RegistrarConfirmacaoRetencao(item,
                                           FConfirmacaoMono && glp == QLatin1String("620006"));
    // A confirmation counts for one save only, so the next line has to be confirmed again.
    FConfirmacaoMono = false;
    // The saved line's grid and serial rows become the new baseline, so cancelling the next line
    // does not remove them.
    MarcarPontos();
    FHouveCadastro = true;
    // In new-item mode the note is recalculated before the next blank line is started. When an
    // existing line was edited, the callback is not called.
    if (FCadNovo && recalcularNota)
        recalcularNota();
    if (FCadNovo)
        IniciarNovoItem();
}

// MonoAlterou runs before the guard, so it takes effect even when the row is not being edited. GLP
// sets the company's state, the KG unit and a share of 100; another code clears the state and the
// share but leaves the unit as it was.
void TEdicaoItemNFSaida::ANPAlterado() {
    MonoAlterou();
    if (!EmEdicao())
        return;
    if (Texto("NFSI_COMB_CODANP") == kANPGLP) {
        Definir("NFSI_COMB_UFCONSUMO", FUFEmpresa);
        Definir("NFSI_TRIB_UNID", QStringLiteral("KG"));
        Definir("NFSI_GAS_PGLP", V(Currency::FromInt(100)));
    } else {
        Definir("NFSI_COMB_UFCONSUMO", QVariant());
        Definir("NFSI_GAS_PGLP", V(Currency()));
    }
    for (const char* c : {"NFSI_GAS_PGNN", "NFSI_GAS_PGNI", "NFSI_GAS_VPART"})
        Definir(c, V(Currency()));
}

// The classification selects one of two panels: 620001 shows the computed result and 620006 the
// withheld values. The title is filled even when the panel is hidden, so callers should look at
// Visivel first.
TPainelMonoGLP TEdicaoItemNFSaida::PainelMonoGLP() const {
    TPainelMonoGLP p;
    const QString classe = Texto("CCLASSTRIB");
    const bool glp = Texto("NFSI_COMB_CODANP") == kANPGLP;
    p.Visivel = glp && (classe == QLatin1String("620001") || classe == QLatin1String("620006"));
    p.Resultado = p.Visivel && classe == QLatin1String("620001");
    p.Retidos = p.Visivel && classe == QLatin1String("620006");
    p.Titulo = classe == QLatin1String("620001")
                   ? QStringLiteral("GLP - tributacao monofasica propria")
                   : QStringLiteral("Valores monofasicos cobrados anteriormente");
    return p;
}

QString TEdicaoItemNFSaida::CalcularPreviaMonoProprio() {
    if (Texto("NFSI_COMB_CODANP") != kANPGLP || Texto("CCLASSTRIB") != QLatin1String("620001"))
        throw EItemNFSaida(
            QStringLiteral("A previa propria requer GLP ANP 210203001 e classificacao 620001."));
    const QDate emissao = FRascunho.FCabecalho.Value(QStringLiteral("NFS_DTEMISSAO")).toDate();
    if (!emissao.isValid())
        throw EItemNFSaida(QStringLiteral("Informe a data de emissao antes de calcular a previa."));
    // The forecast fills the unit and the calculation data from the row and the issue date, and
    // the tax group is then computed from that data. The row is not written here.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    QString unidade;
    TMonoProprioGLP dados;
    PreverFotografiaGLP(*conexao, FRascunho.FItens, unidade, dados, emissao);
    dfe::TgIBSCBSMono grupo;
    CalcularMonoProprioGLP(dados, &grupo);
    const auto moeda = [](Currency c) {
        return QStringLiteral("R$ ") + c.ToString(2, QLatin1Char(','));
    };
    // Passing all the values in one arg call replaces the markers in a single pass, so a percent
    // sign inside the unit text is not taken for another marker.
    return QStringLiteral("Base: %1%2Quantidade: %3 %4%5IBS monofasico: %6%7CBS monofasica: %8")
        .arg(moeda(dados.Base), QStringLiteral("\n"),
             dados.Quantidade.ToString(4, QLatin1Char(',')), unidade, QStringLiteral("\n"),
             moeda(grupo.vTotIBSMonoItem), QStringLiteral("\n"), moeda(grupo.vTotCBSMonoItem));
}

// Display form of the preview: errors become a "pending" text instead of reaching the caller.
// Gravar uses the throwing form, since there an error must stop the save.
QString TEdicaoItemNFSaida::ResultadoMonoGLP() {
    const QString pendente = QStringLiteral("Calculo pendente: ");
    if (!FRascunho.FCabecalho.Value(QStringLiteral("NFS_DTEMISSAO")).toDate().isValid())
        return pendente + QStringLiteral("Informe a data de emissao.");
    try {
        return CalcularPreviaMonoProprio();
    } catch (const platform::base::EErro& e) {
        return pendente + e.Mensagem();
    } catch (const std::exception& e) {
        return pendente + platform::db::ErrorText(e);
    }
}

// Drops the open row and undoes the grid and serial changes made since the last savepoints. It
// also works when the line is already in Browse state, where only the detail tables are returned.
void TEdicaoItemNFSaida::Cancelar() {
    MemoryTable& itens = FRascunho.FItens;
    if (itens.State() != MemoryTable::RowState::Browse)
        itens.Cancel();
    for (const auto& [d, ponto] : {std::pair{TDetalheNFSaida::dnGrades, FPontoGrade},
                                   std::pair{TDetalheNFSaida::dnNumerosSerie, FPontoSeries}}) {
        MemoryTable& t = FRascunho.ObterDetalhe(d);
        // A detail row still being edited is cancelled first, so the return to the savepoint
        // starts from a table in Browse state.
        if (t.State() != MemoryTable::RowState::Browse)
            t.Cancel();
        t.RevertToSavePoint(ponto);
    }
    // A point is used up by its return: the next cancel returns to a fresh one.
    MarcarPontos();
}

}  // namespace invoicing
