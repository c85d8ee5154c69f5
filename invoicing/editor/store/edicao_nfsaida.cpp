/*
 * Keeps one outgoing note in memory while it is edited and hands it to the save once. The note is
 * loaded into two drafts: the user's changes go to one, and the save receives both. Totals are
 * recomputed from the lines and written to the header, and the instalments and payments are worked
 * out from the header's total. Operations that add rows mark the tables first and go back to the
 * mark when something fails. The header has to be in insert or edit state for the totals to be
 * written, so changes to detail rows reopen it.
 */
#include "invoicing/editor/store/edicao_nfsaida.h"
#include "invoicing/editor/store/edicao_nfsaida_tabelas.h"

#include <cmath>

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "invoicing/rules/store/referencias_nfsaida.h"
#include "invoicing/rules/store/totais_ficha_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/cpf_cnpj.h"

namespace invoicing {

using platform::db::DbError;
using platform::db::MemoryTable;

using namespace edicao;

namespace {

// Keeps the amount as a Currency inside the QVariant, so it reaches the table without a conversion
// to double.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// Rounds to cents with the invoicing rules' own Arredondar before converting, so the conversion
// has no rounding of cents left to decide.
Currency C2(double v) {
    return Currency::FromDoubleBankers(Arredondar(2, v));
}

// Puts a resting header into edit state. A header already being inserted or edited is left alone,
// and an empty table has no row to edit.
void EditarCabecalho(MemoryTable& c) {
    if (c.State() == MemoryTable::RowState::Browse && !c.IsEmpty())
        c.Edit();
}

// Sums a column over all rows and puts the cursor back where it was, so a sum taken while the user
// is on a row does not move them. An empty table gives zero, and the position is restored only if
// there was one.
Currency Somar(MemoryTable& t, const char* campo) {
    Currency s;
    const int atual = t.RecNo();
    for (bool ha = t.First(); ha; ha = t.Next())
        s += CampoMoeda(t, QString::fromLatin1(campo));
    if (atual >= 0)
        t.MoveTo(atual);
    return s;
}

}  // namespace

// Opens a new note or loads an existing one; both drafts use number 0 for a new note. Raises
// DbError when the note asked for does not exist.
TEdicaoNFSaida::TEdicaoNFSaida(bool novo, int numero, int serie, const QDate& hoje,
                               const QString& definicao)
    : FDefinicao(definicao), FCadNovo(novo) {
    FOriginal = std::make_unique<TRascunhoNFSaidaFireDAC>(serie, novo ? 0 : numero, definicao);
    FRascunho = std::make_unique<TRascunhoNFSaidaFireDAC>(serie, novo ? 0 : numero, definicao);
    // A new note gets its initial header here. For an existing one nothing is filled in, so an
    // empty header means that the number and series were not found.
    if (novo)
        FRascunho->IniciarInclusao(hoje);
    else if (FRascunho->FCabecalho.IsEmpty())
        throw DbError(QStringLiteral("A Nota de Saída selecionada não está disponível."));
    // Created last because it is given both drafts, which must already be loaded.
    FGravacao = std::make_unique<TGravacaoNFSaida>(
        CriarRepositorioGravacaoNFSaida(*FOriginal, *FRascunho, definicao));
}

// Defined here, where the types held by the unique_ptr members are complete.
TEdicaoNFSaida::~TEdicaoNFSaida() = default;

// The same state that Gravar demands, for enabling the button beforehand. After a successful save,
// or one whose outcome is unknown, it stays false for the rest of this object's life.
bool TEdicaoNFSaida::SalvarHabilitado() const {
    return FGravacao && !FIndeterminada && !FHouveCadastro &&
           Texto(FRascunho->FCabecalho, "NFS_SITUACAO") == QLatin1String("A");
}

bool TEdicaoNFSaida::CuponsVisiveis() const {
    const QString finalidade = Texto(FRascunho->FCabecalho, "NFS_FINALIDADE");
    if (finalidade == QLatin1String("N"))
        return true;
    // On a return the coupons show only when the note already has some; on a normal note they show
    // even while the list is empty.
    return finalidade == QLatin1String("D") &&
           !FRascunho->ObterDetalhe(TDetalheNFSaida::dnCupons).IsEmpty();
}

// Recomputes the header's totals from all item and service lines, so nothing accumulates between
// calls and calling it twice gives the same result. It does nothing while the header is in browse
// state: callers that changed something must have the header open first.
void TEdicaoNFSaida::CalcularNotaFiscal() {
    MemoryTable& c = FRascunho->FCabecalho;
    if (FCalculandoTotais || c.State() == MemoryTable::RowState::Browse)
        return;
    // Marks the calculation as running, so that a call made while the header is being written
    // returns at once instead of starting over.
    FCalculandoTotais = true;
    // Clears the flag on every way out, including an exception; a flag left set would turn all
    // later calculations into no-ops.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{FCalculandoTotais};
    // A line still being edited is posted first, so that its values count in the totals.
    Postar(FRascunho->FItens);
    TTotaisFichaNFSaida t;
    // The header's withholding rate and issue date feed the totals too, so a change of either
    // needs a new calculation.
    LerTotaisFichaNFSaida(FRascunho->FItens, FRascunho->FServicos, t,
                          CampoMoeda(c, QStringLiteral("NFS_IRRF_ALIQUOTA")).ToDouble(),
                          c.Value("NFS_DTEMISSAO").toDate());
    const auto d = [&c](const char* campo, double valor) {
        c.SetValue(QString::fromLatin1(campo), V(C2(valor)));
    };
    // For totals that are already Currency; they go through the same rounding to cents as the
    // others.
    const auto m = [&c](const char* campo, Currency valor) {
        c.SetValue(QString::fromLatin1(campo), V(C2(valor.ToDouble())));
    };
    d("NFS_ISSQN_VLSERVICO", t.ServicosTotal);
    d("NFS_VLRBASEICMS", t.BaseICMS);
    d("NFS_VLRICMS", t.ValorICMS);
    d("NFS_VLRBASEST", t.BaseST);
    d("NFS_VLRST", t.ValorST);
    d("NFS_VLRIPI", t.ValorIPI);
    d("NFS_IPI_VDEVOL", t.ValorIPIDevolvido);
    d("NFS_VLRPIS", t.ValorPIS);
    d("NFS_VLRCOFINS", t.ValorCOFINS);
    // One services base fills two fields, the income-tax base here and the ISS base in the next
    // line.
    d("NFS_IRRF_BC", t.ServicosBaseISS);
    d("NFS_ISSQN_VLBC", t.ServicosBaseISS);
    d("NFS_IRRF_VLIMPOSTO", t.ValorIRRF);
    d("NFS_ISSQN_VLISS", t.ServicosISS);
    d("NFS_ISSQN_VLPIS", t.ServicosPIS);
    d("NFS_ISSQN_VLCOFINS", t.ServicosCOFINS);
    d("NFS_VLRII", t.ValorII);
    d("NF_VL_ICMS_DESON", t.ICMSDesonerado);
    d("NFS_VL_CREDITO_SN", t.CreditoSN);
    d("NFS_VLRFRETE", t.Frete);
    d("NFS_VLRSEGURO", t.Seguro);
    d("NFS_VLRDESPESA", t.Despesas);
    d("NFS_VLRDESCONTO", t.Desconto);
    d("NFS_VLRFCP", t.ValorFCP);
    d("NFS_VLRICMSUFDEST", t.ICMSUFDestino);
    d("NFS_VLRICMSUFREMET", t.ICMSUFRemetente);
    d("NFS_VOLPESOLIQUIDO", t.PesoLiquido);
    d("NFS_VOLPESOBRUTO", t.PesoBruto);
    m("VL_BC_IBSCBS", t.BaseIBSCBS);
    m("VL_IBSUF", t.IBSUF);
    m("VL_IBSMUN", t.IBSMun);
    m("VL_CBS", t.CBS);
    d("NFS_VLRNOTAFISCAL", t.ValorNota);
    // When NFeConfigurada is set the products' total also carries the services: products of 100
    // and services of 20 give 120 instead of 100.
    d("NFS_VLRPRODUTO", t.NFeConfigurada ? t.ValorProdutos + t.ServicosTotal : t.ValorProdutos);
}

// The sums of the instalments, cards and cheques now in the draft. Generating one kind subtracts
// the other two from the note's total, so they are read afresh each time.
TPagamentoParcelado TEdicaoNFSaida::PagamentoParcelado() const {
    auto& r = *FRascunho;
    TPagamentoParcelado p;
    p.Crediario = Somar(r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas), "VALOR");
    p.Cartao = Somar(r.ObterDetalhe(TDetalheNFSaida::dnCartoes), "CTC_VALOR");
    p.Cheque = Somar(r.ObterDetalhe(TDetalheNFSaida::dnCheques), "CHR_VALOR");
    return p;
}

// The total of the payment forms, kept in a table of their own and not part of PagamentoParcelado.
Currency TEdicaoNFSaida::SomaPagamentos() const {
    return Somar(FRascunho->ObterDetalhe(TDetalheNFSaida::dnPagamentos), "VALOR");
}

// Checks the note and saves it, returning its number. With the item editor open it returns nothing
// and raises nothing, so the caller has to tell that case from a success; refusals raise an
// exception and leave the draft open for correction.
std::optional<int> TEdicaoNFSaida::Gravar() {
    if (FEditorItemAberto)
        return std::nullopt;
    MemoryTable& c = FRascunho->FCabecalho;
    // Repeats the conditions of SalvarHabilitado, so a call that did not go through the button
    // cannot save the same note twice.
    if (Texto(c, "NFS_SITUACAO") != QLatin1String("A") || FIndeterminada || FHouveCadastro)
        throw DbError(QStringLiteral("Confira a situação da nota antes de gravar."));
    // A missing client reads as 0 here, so an empty field and a zero are refused alike.
    if (CampoInteiro(c, QStringLiteral("NFS_IDCLIENTE"), 0) <= 0)
        throw DbError(QStringLiteral("Informe o cliente da Nota de Saída."));
    const QDate emissao = c.Value("NFS_DTEMISSAO").toDate(),
                saida = c.Value("NFS_DTSAIDA").toDate();
    // Comes before the comparison below, which would mean nothing with an invalid date.
    if (!emissao.isValid() || !saida.isValid())
        throw DbError(QStringLiteral("Informe as datas de emissão e saída da Nota de Saída."));
    // The same day for both dates is accepted.
    if (emissao > saida)
        throw DbError(QStringLiteral("A Data de Saída deve ser maior ou igual à Data de Emissão."));
    // The order matters: the header is open while the note is validated, and it is posted before
    // the repository takes the draft.
    EditarCabecalho(c);
    ValidarNotaNFSaida();
    Postar(c);
    try {
        const int numero = FGravacao->Gravar();
        // Set only once the save has returned. Any failure other than the indeterminate one leaves
        // both flags clear, so the user can correct the note and try again.
        FHouveCadastro = true;
        return numero;
    } catch (const EGravacaoNFSaidaIndeterminada&) {
        // The database may or may not hold the note now. Blocking further saves from this draft
        // keeps a retry from storing it a second time; the exception still goes on to the caller.
        FIndeterminada = true;
        throw;
    }
}

// Replaces the instalments by those of the plan, spread over what cards and cheques do not cover:
// a note of 1000 with 300 on cards and 200 in cheques leaves 500. The present instalments are not
// subtracted, since they are about to be replaced.
void TEdicaoNFSaida::GerarDuplicatas(const TParcelamentoNFSaida& plano, bool ignorarDomingo) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    const TPagamentoParcelado p = PagamentoParcelado();
    const Currency base = CampoMoeda(c, QStringLiteral("NFS_VLRNOTAFISCAL")) - p.Cartao - p.Cheque;
    const auto geradas =
        GerarDuplicatasNFSaida(CampoInteiro(c, QStringLiteral("NFS_IDNFSAIDA"), 0), base, plano,
                               c.Value("NFS_DTEMISSAO").toDate(), ignorarDomingo);
    MemoryTable& d = r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas);
    // The old rows go only after the new ones have been computed, so a plan refused with an
    // exception leaves them as they were.
    ExcluirTodos(d);
    for (const TDuplicataGerada& g : geradas) {
        d.Insert();
        d.SetValue(QStringLiteral("SERIE"), c.Value("NFS_SERIE"));
        d.SetValue(QStringLiteral("ID_NFSAIDA"), c.Value("NFS_IDNFSAIDA"));
        d.SetValue(QStringLiteral("NUMERO_DOCUMENTO"), g.NumeroDocumento);
        d.SetValue(QStringLiteral("DT_VENCIMENTO"), g.Vencimento);
        d.SetValue(QStringLiteral("VALOR"), V(g.Valor));
        d.Post();
    }
    EditarCabecalho(c);
}

// Removes the instalments and also the plan chosen in the header, which would otherwise name a
// plan without rows. The header has to be open before its field is cleared.
void TEdicaoNFSaida::LimparDuplicatas() {
    MemoryTable& c = FRascunho->FCabecalho;
    ExcluirTodos(FRascunho->ObterDetalhe(TDetalheNFSaida::dnDuplicatas));
    EditarCabecalho(c);
    c.SetValue(QStringLiteral("NFS_IDPARCELAMENTO"), QVariant());
}

// The counterpart of GerarDuplicatas for cards: the base is the note's total less instalments and
// cheques, and the present card rows are left out of the subtraction because they are replaced.
// All rows carry the same NSU, authorization and card, and differ in number, due date and value.
void TEdicaoNFSaida::ProcessarCartao(int parcelas, int intervalo, const QString& nsu,
                                     const QString& autorizacao, int cartao) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    const TPagamentoParcelado p = PagamentoParcelado();
    const Currency base =
        CampoMoeda(c, QStringLiteral("NFS_VLRNOTAFISCAL")) - p.Crediario - p.Cheque;
    const auto geradas = GerarParcelasCartaoNFSaida(
        base, parcelas, intervalo, c.Value("NFS_DTEMISSAO").toDate(), nsu, autorizacao, cartao);
    MemoryTable& t = r.ObterDetalhe(TDetalheNFSaida::dnCartoes);
    ExcluirTodos(t);
    for (const TParcelaCartaoGerada& g : geradas) {
        t.Insert();
        t.SetValue(QStringLiteral("SERIE"), c.Value("NFS_SERIE"));
        t.SetValue(QStringLiteral("ID_NFSAIDA"), c.Value("NFS_IDNFSAIDA"));
        t.SetValue(QStringLiteral("CTC_PARCNUMERO"), g.Parcela);
        t.SetValue(QStringLiteral("CTC_VALOR"), V(g.Valor));
        t.SetValue(QStringLiteral("CTC_DTVENCIMENTO"), g.Vencimento);
        t.SetValue(QStringLiteral("CTC_NSU"), g.NSU);
        t.SetValue(QStringLiteral("CTC_AUTORIZACAO"), g.Autorizacao);
        t.SetValue(QStringLiteral("CTC_IDCARTAO"), g.Cartao);
        t.Post();
    }
}

// Adds an amount to a payment form, keeping one row for each form. The rows are copied to a list,
// the rule works on that copy, and only the entry of the given form is written back, so a refusal
// raised by the rule changes no amount in the table.
void TEdicaoNFSaida::AdicionarPagamento(int forma, Currency valor) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    MemoryTable& t = r.ObterDetalhe(TDetalheNFSaida::dnPagamentos);
    // A row still being typed has to be posted to be part of the list read below.
    Postar(t);
    std::vector<TPagamentoNFSaida> pagamentos;
    for (bool ha = t.First(); ha; ha = t.Next())
        pagamentos.push_back({CampoInteiro(t, QStringLiteral("ID_FORMA_PAGAMENTO"), 0),
                              CampoMoeda(t, QStringLiteral("VALOR"))});
    AdicionarPagamentoNFSaida(pagamentos, forma, valor,
                              CampoMoeda(c, QStringLiteral("NFS_VLRNOTAFISCAL")));
    for (const TPagamentoNFSaida& p : pagamentos) {
        if (p.FormaPagamento != forma)
            continue;
        // A form already on the note has its row updated with the new value; otherwise a row is
        // created with the note's series and number.
        if (t.Locate({QStringLiteral("ID_FORMA_PAGAMENTO")}, {forma})) {
            t.Edit();
        } else {
            t.Insert();
            t.SetValue(QStringLiteral("SERIE"), c.Value("NFS_SERIE"));
            t.SetValue(QStringLiteral("ID_NF"), c.Value("NFS_IDNFSAIDA"));
            t.SetValue(QStringLiteral("ID_FORMA_PAGAMENTO"), forma);
        }
        t.SetValue(QStringLiteral("VALOR"), V(p.Valor));
        t.Post();
    }
}

// Imports the chosen coupons one after another. Each is undone separately when it fails, so an
// error in the third leaves the first two in the note and stops the rest.
void TEdicaoNFSaida::ImportarCupons(const std::vector<TCupomReferencia>& cupons,
                                    const std::function<void(int coo, int item)>& progresso) {
    MemoryTable& c = FRascunho->FCabecalho;
    // The recipient and document checks come before the test for an empty list, so a refusal
    // appears even when no coupon was chosen.
    if (CampoInteiro(c, QStringLiteral("NFS_IDCLIENTE"), 0) <= 0)
        throw EValidacaoNFSaida(
            QStringLiteral("Informe o Destinatário da nota antes de continuar!"));
    // The number of references present is passed as 0 here; the real count is checked for each
    // coupon in ImportarCupomNFSaida.
    const QString m = ValidarTipoReferencia(65, 0);
    if (!m.isEmpty())
        throw EValidacaoNFSaida(m);
    if (cupons.empty())
        return;
    // This connection serves only to read the company's tax regime and is closed before the
    // import, which opens its own.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const bool normal = conexao
                            ->ExecScalar(QStringLiteral("select EMP_REGIMETRIBUTARIO from "
                                                        "TBEMPRESA where EMP_IDEMPRESA = 1"))
                            .toString()
                            .trimmed() == QLatin1String("N");
    conexao.reset();
    // An entry without a positive ECF number is passed over without a message.
    for (const TCupomReferencia& cupom : cupons)
        if (cupom.ECF > 0)
            ImportarCupomNFSaida(cupom, normal, progresso);
}

// Adds the coupon row and one line with CFOP 5929 for each of its items, spreading the coupon's
// discount over them. Either all of the coupon enters the draft or none of it does, and the note's
// totals are recomputed at the end.
void TEdicaoNFSaida::ImportarCupomNFSaida(const TCupomReferencia& cupom, bool regimeNormal,
                                          const std::function<void(int coo, int item)>& progresso) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    MemoryTable& itens = r.FItens;
    MemoryTable& cupons = r.ObterDetalhe(TDetalheNFSaida::dnCupons);
    // The coupon row's own check: the kind of its document (the key's model, or 2 for a coupon
    // without key) beside the references already present. The NFC-e gate of the command runs
    // once before the import: repeated per coupon it would refuse every coupon after the first,
    // whose CFOP 5929 lines it counts.
    {
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        const QString chave = ChaveCupomPorECFCOO(*conexao, cupom.ECF, cupom.COO);
        // Counts the references of all three kinds, including the coupons imported just before in
        // the same command.
        const int presentes = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount() +
                              cupons.RecordCount() +
                              r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).RecordCount();
        const QString m =
            ValidarTipoReferencia(chave.isEmpty() ? 2 : ModeloChave(chave), presentes);
        if (!m.isEmpty())
            throw EValidacaoNFSaida(m);
    }
    auto consulta = AbrirItensCupom(cupom.ID, FDefinicao);
    platform::db::Query& q = consulta.Consulta();
    // A coupon without items adds nothing, not even its own row.
    if (q.Eof())
        return;
    // Rows still being edited are posted before the marks are taken, so undoing the import does
    // not take the user's earlier work with it.
    Postar(itens);
    Postar(cupons);
    const int marcaItens = itens.SavePoint(), marcaCupons = cupons.SavePoint();
    try {
        cupons.Insert();
        cupons.SetValue(QStringLiteral("SERIE"), c.Value("NFS_SERIE"));
        cupons.SetValue(QStringLiteral("ID_NFSAIDA"), c.Value("NFS_IDNFSAIDA"));
        cupons.SetValue(QStringLiteral("ECF"), cupom.ECF);
        cupons.SetValue(QStringLiteral("COO"), cupom.COO);
        cupons.Post();
        // The coupon's own totals come with its item rows and are read from the first one, before
        // the loop moves the query on.
        const double produtos = q.FieldByName(QStringLiteral("CUF_VLRPRODUTOS")).AsFloat();
        const double desconto = q.FieldByName(QStringLiteral("CUF_VLRDESCONTO")).AsFloat();
        const double descontoItens = q.FieldByName(QStringLiteral("DESCONTO_ITENS")).AsFloat();
        const QDate emissao = c.Value("NFS_DTEMISSAO").toDate();
        struct Linha {
            int item, produto;
            QString unidade, classe;
            double q, u, descontoItem;
        };
        // The discount can be spread only once all items are known, so the rows are gathered
        // first. Both lists are filled in the same order, and an index means the same item in
        // each.
        std::vector<Linha> linhas;
        std::vector<TItemCupomRateio> rateio;
        for (; !q.Eof(); q.Next()) {
            Linha l{q.FieldByName(QStringLiteral("CFI_IDITEM")).AsInteger(),
                    q.FieldByName(QStringLiteral("CFI_IDPRODUTO")).AsInteger(),
                    q.FieldByName(QStringLiteral("CFI_IDUNIDADE")).AsString(),
                    q.FieldByName(QStringLiteral("CCLASSTRIB")).AsString(),
                    q.FieldByName(QStringLiteral("CFI_QUANTIDADE")).AsFloat(),
                    q.FieldByName(QStringLiteral("CFI_VLRUNITARIO")).AsFloat(),
                    q.FieldByName(QStringLiteral("CFI_VLRDESCONTO")).AsFloat()};
            linhas.push_back(l);
            // The item's discount is rounded to four decimals before it becomes a Currency, for
            // example 0.12346 to 0.1235.
            rateio.push_back(
                {l.q, l.u,
                 Currency::FromDoubleBankers(std::round(l.descontoItem * 10000) / 10000)});
        }
        // Gives the discount and total of each item, in the order of the list passed in; the loop
        // below relies on that order.
        const auto rateadas = RatearDescontoCupom(rateio, Currency::FromDoubleBankers(produtos),
                                                  Currency::FromDoubleBankers(desconto),
                                                  Currency::FromDoubleBankers(descontoItens));
        // One connection serves the tax preview of all lines instead of a new one for each.
        auto conexaoRTC = framework::CriarConexaoFireDAC(FDefinicao);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const Linha& l = linhas[i];
            // Reported before the line is built, so the progress shows the item being worked on.
            if (progresso)
                progresso(cupom.COO, l.item);
            r.IniciarItem(5929);
            const auto v = [&itens](const char* campo, const QVariant& valor) {
                itens.SetValue(QString::fromLatin1(campo), valor);
            };
            v("NFSI_IDPRODUTO", l.produto);
            v("NFSI_IDCFOP", 5929);
            v("NFSI_IDUNIDADE", l.unidade);
            v("NFSI_QUANTIDADE", V(Currency::FromDoubleBankers(l.q)));
            v("NFSI_VLRUNITARIO", V(Currency::FromDoubleBankers(l.u)));
            // Discount and total both come from the spreading and are not recomputed from quantity
            // and unit value, so they agree with each other.
            v("NFSI_VLRDESCONTO", V(rateadas[i].Desconto));
            v("NFSI_VLRTOTAL", V(rateadas[i].Total));
            // Replaces the defaults of the new line by zeros, so a coupon's line adds nothing to
            // the ICMS and ST totals of the note.
            for (const char* f :
                 {"NFSI_BASEICMS", "NFSI_VLRBASEICMS", "NFSI_VLRICMS", "NFSI_VLRALIQUOTA",
                  "NFSI_ST_VLRBASEICMS", "NFSI_ST_BASECALC", "NFSI_ST_VLRICMS", "NFSI_ST_ALIQUOTA"})
                v(f, V(Currency()));
            // ECF and COO tie the line to its coupon; RemoverCupom finds the lines by these two
            // values.
            v("NFSI_CUPOM_ECF", cupom.ECF);
            v("NFSI_CUPOM_COO", cupom.COO);
            v("CCLASSTRIB", l.classe);
            // Only a company outside the normal regime gets a CSOSN on the line.
            if (!regimeNormal)
                v("NFSI_SN_CSOSN", QStringLiteral("102"));
            TValoresRTCItem rtc;
            // Reads the line's product, values and classification from the row, so it has to come
            // after they are set and before the post. The issue date decides which rules apply.
            CalcularPreviaRTCItem(*conexaoRTC, itens, rtc, emissao);
            GravarValoresRTCNoItem(itens, rtc);
            itens.Post();
        }
    } catch (...) {
        // A row still being inserted is cancelled first, then both tables go back to their marks,
        // which also removes the lines of this coupon already posted.
        if (itens.State() != MemoryTable::RowState::Browse)
            itens.Cancel();
        if (cupons.State() != MemoryTable::RowState::Browse)
            cupons.Cancel();
        itens.RevertToSavePoint(marcaItens);
        cupons.RevertToSavePoint(marcaCupons);
        throw;
    }
    CalcularNotaFiscal();
}

// Takes out all lines of the coupon and then its own row, and recomputes the totals. The search
// uses ECF and COO together, since either number alone may belong to another coupon.
void TEdicaoNFSaida::RemoverCupom(int ecf, int coo) {
    auto& r = *FRascunho;
    MemoryTable& itens = r.FItens;
    MemoryTable& cupons = r.ObterDetalhe(TDetalheNFSaida::dnCupons);
    Postar(itens);
    // Each pass removes the first line of that coupon, until none is left.
    for (bool removida = true; removida;) {
        // The scan starts again from the top after each deletion, as the deletion changes the rows
        // under the cursor; the loop ends with a pass that finds nothing.
        removida = false;
        for (bool ha = itens.First(); ha; ha = itens.Next())
            if (CampoInteiro(itens, QStringLiteral("NFSI_CUPOM_ECF"), 0) == ecf &&
                CampoInteiro(itens, QStringLiteral("NFSI_CUPOM_COO"), 0) == coo) {
                itens.Delete();
                removida = true;
                break;
            }
    }
    if (cupons.Locate({QStringLiteral("ECF"), QStringLiteral("COO")}, {ecf, coo}))
        cupons.Delete();
    CalcularNotaFiscal();
}

// The reason why a line cannot be typed by hand, or an empty text when it can. On a return entry
// the lines come from the origin note through AdicionarNotaOrigemDevolucao.
QString TEdicaoNFSaida::RecusaNovoItem() const {
    const MemoryTable& c = FRascunho->FCabecalho;
    if (NotaDevolucaoEntrada(Texto(c, "NFS_TIPO"), Texto(c, "NFS_FINALIDADE")))
        return QStringLiteral(
            "Inclua os produtos escolhendo a nota de origem em Notas Referenciadas.");
    return QString();
}

// On a return the items depend on the referenced note, so the reference cannot go while any item
// is left. An empty text means that it may be removed.
QString TEdicaoNFSaida::RecusaRemoverReferencia() const {
    const MemoryTable& c = FRascunho->FCabecalho;
    if (Texto(c, "NFS_FINALIDADE") == QLatin1String("D") && !FRascunho->FItens.IsEmpty())
        return QStringLiteral("Remova os itens da devolução antes de remover a referência.");
    return QString();
}

// The general check over all references comes first, then the return's own rule: a return entry
// refers to a single origin note, so one already present refuses another. An empty text means that
// a reference may be added.
QString TEdicaoNFSaida::RecusaAdicionarReferencia() {
    auto& r = *FRascunho;
    const int nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount();
    const int total = nfe + r.ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount() +
                      r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).RecordCount();
    const QString m = ValidarTipoReferencia(55, total);
    if (!m.isEmpty())
        return m;
    if (NotaDevolucaoEntrada(Texto(r.FCabecalho, "NFS_TIPO"),
                             Texto(r.FCabecalho, "NFS_FINALIDADE")) &&
        nfe > 0)
        return QStringLiteral(
            "Remova a referência atual antes de escolher outra chave para a devolução.");
    return QString();
}

// Adds the origin note's key and the items chosen from it to a return. False means that nothing
// was chosen and the draft is unchanged; a key without items left to return is refused with an
// exception.
bool TEdicaoNFSaida::AdicionarNotaOrigemDevolucao(const QString& chave,
                                                  const TEscolhaItensDevolucao& escolher) {
    auto& r = *FRascunho;
    std::vector<TItemOrigemDevolucao> origem;
    {
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        // Series and number 0: every stored return of the key counts against the balance.
        CarregarItensOrigemDevolucao(*conexao, chave, 0, origem, 0);
    }
    if (origem.empty())
        throw EValidacaoNFSaida(
            QStringLiteral("A nota de origem não possui produtos disponíveis para devolução."));
    std::vector<TItemSelecionadoDevolucao> escolhidos;
    // A missing chooser, a cancelled choice and an empty selection all end here, before anything
    // is written.
    if (!escolher || !escolher(chave, origem, escolhidos) || escolhidos.empty())
        return false;
    MemoryTable& nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    MemoryTable& c = r.FCabecalho;
    Postar(nfe);
    const int marca = nfe.SavePoint();
    try {
        nfe.Insert();
        nfe.SetValue(QStringLiteral("SERIE"), c.Value(QStringLiteral("NFS_SERIE")));
        nfe.SetValue(QStringLiteral("ID_NFSAIDA"), c.Value(QStringLiteral("NFS_IDNFSAIDA")));
        nfe.SetValue(QStringLiteral("CHAVE"), chave);
        // Works on the row just filled in, so it has to come before the post.
        ValidarLinhaReferencia(TDetalheNFSaida::dnNotasReferenciadas);
        nfe.Post();
        // Kept inside the try, so a failure while adding the items also takes the reference back
        // out.
        r.AdicionarItensDevolucao(escolhidos);
    } catch (...) {
        if (nfe.State() != MemoryTable::RowState::Browse)
            nfe.Cancel();
        nfe.RevertToSavePoint(marca);
        throw;
    }
    CalcularNotaFiscal();
    return true;
}

namespace {

// The columns that name the note in each detail table typed by the user.
QPair<QString, QString> ColunasNota(TDetalheNFSaida d) {
    switch (d) {
        case TDetalheNFSaida::dnReferenciasManuais:
            // In this table SERIE is the series of the note referred to, typed by the user, so the
            // note being edited has columns with other names.
            return {QStringLiteral("NFS_SERIE"), QStringLiteral("NFS_IDNFSAIDA")};
        case TDetalheNFSaida::dnAdicoesDI:
            return {QStringLiteral("NF_SERIE"), QStringLiteral("NF_ID")};
        case TDetalheNFSaida::dnPagamentos:
            return {QStringLiteral("SERIE"), QStringLiteral("ID_NF")};
        // The remaining tables use these names. GravarLinhaDetalhe looks each column up before
        // writing, so a table that lacks one is not a problem.
        default:
            return {QStringLiteral("SERIE"), QStringLiteral("ID_NFSAIDA")};
    }
}

// The columns of each table's key besides the note's: a second row with the same values
// would be refused by the database only at the save.
QStringList ColunasChave(TDetalheNFSaida d) {
    switch (d) {
        case TDetalheNFSaida::dnDuplicatas:
            return {QStringLiteral("NUMERO_DOCUMENTO")};
        case TDetalheNFSaida::dnCartoes:
            return {QStringLiteral("CTC_PARCNUMERO")};
        case TDetalheNFSaida::dnCheques:
            // All four together identify a cheque: the same number from another account is not a
            // repetition.
            return {QStringLiteral("CHR_IDBANCO"), QStringLiteral("CHR_AGENCIA"),
                    QStringLiteral("CHR_CONTA"), QStringLiteral("CHR_NUMCHEQUE")};
        case TDetalheNFSaida::dnReferenciasManuais:
            return {QStringLiteral("SERIE"), QStringLiteral("NUMERO")};
        case TDetalheNFSaida::dnDocumentosAutorizados:
            return {QStringLiteral("CPF_CNPJ")};
        case TDetalheNFSaida::dnAdicoesDI:
            return {QStringLiteral("NUMERO_ADICAO"), QStringLiteral("SEQUENCIAL")};
        // An empty list means that no check for repetition is made for that table.
        default:
            return {};
    }
}

// A text made of blanks counts as empty, just like a null.
bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Whether a row other than the current one holds the same values in `colunas`.
bool RepeteOutraLinha(const MemoryTable& t, const QStringList& colunas) {
    QVector<int> campos;
    for (const QString& c : colunas)
        campos << t.FieldIndex(c);
    for (int i = 0; i < t.RecordCount(); ++i) {
        // The current row is skipped, or a line edited without changing its key would clash with
        // itself.
        if (i == t.RecNo())
            continue;
        bool igual = true;
        // Values are compared as trimmed text, so a typed text and a stored number with the same
        // digits are equal. The first column that differs ends the comparison of that row.
        for (int k = 0; k < campos.size() && igual; ++k)
            igual = t.ValueAt(i, campos[k]).toString().trimmed() ==
                    t.Value(colunas[k]).toString().trimmed();
        if (igual)
            return true;
    }
    return false;
}

const QString kDataAntesEmissao =
    QStringLiteral("Erro, data não pode ser menor que a data da emissão");

}  // namespace

// Inserts a detail row when `linha` is negative, otherwise changes the row at that position. The
// values go into the row first and are checked there; any refusal puts the table back as it was
// and raises the exception again. The note's totals are not recomputed here.
void TEdicaoNFSaida::GravarLinhaDetalhe(TDetalheNFSaida detalhe, int linha,
                                        const QVariantMap& valores) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    MemoryTable& t = r.ObterDetalhe(detalhe);
    // An edit left open is discarded, so the mark below is taken on a table at rest.
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    const int marca = t.SavePoint();
    try {
        if (linha < 0) {
            t.Insert();
            // A new row gets the series and number of the note; an existing one already has them.
            const auto [serie, numero] = ColunasNota(detalhe);
            if (t.FieldIndex(serie) >= 0)
                t.SetValue(serie, c.Value(QStringLiteral("NFS_SERIE")));
            if (t.FieldIndex(numero) >= 0)
                t.SetValue(numero, c.Value(QStringLiteral("NFS_IDNFSAIDA")));
        } else {
            if (!t.MoveTo(linha))
                throw EValidacaoNFSaida(QStringLiteral("Selecione o registro a alterar."));
            t.Edit();
        }
        for (auto v = valores.cbegin(); v != valores.cend(); ++v) {
            QVariant valor = v.value();
            // Texts are trimmed, and an empty one is stored as null instead of as an empty string.
            if (valor.typeId() == QMetaType::QString) {
                valor = valor.toString().trimmed();
                if (valor.toString().isEmpty())
                    valor = QVariant();
            }
            t.SetValue(v.key(), valor);
        }
        const QDate emissao = c.Value(QStringLiteral("NFS_DTEMISSAO")).toDate();
        // Refuses a due date before the issue date. The same day passes, and so does a missing
        // date on either side, as there is nothing to compare.
        const auto vencimento = [&](const char* coluna) {
            const QDate d = t.Value(QString::fromLatin1(coluna)).toDate();
            if (d.isValid() && emissao.isValid() && d < emissao)
                throw EValidacaoNFSaida(kDataAntesEmissao);
        };
        switch (detalhe) {
            case TDetalheNFSaida::dnDuplicatas:
                vencimento("DT_VENCIMENTO");
                if (CampoMoeda(t, QStringLiteral("VALOR")) <= Currency())
                    throw EValidacaoNFSaida(QStringLiteral("Erro, valor não é válido."));
                if (Vazio(t.Value(QStringLiteral("NUMERO_DOCUMENTO"))))
                    throw EValidacaoNFSaida(QStringLiteral("Informe o número da duplicata."));
                break;
            case TDetalheNFSaida::dnCartoes:
                vencimento("CTC_DTVENCIMENTO");
                break;
            case TDetalheNFSaida::dnCheques:
                vencimento("CHR_DTVENCIMENTO");
                // The columns of the cheque's key are all required, so the list used against
                // repetition also serves this check.
                for (const QString& k : ColunasChave(detalhe))
                    if (Vazio(t.Value(k)))
                        throw EValidacaoNFSaida(QStringLiteral(
                            "Informe o banco, a agência, a conta e o número do cheque."));
                break;
            case TDetalheNFSaida::dnNotasReferenciadas:
                // Only letters and digits of the key are kept, so a key typed with spaces or
                // punctuation is validated and stored in one form.
                t.SetValue(QStringLiteral("CHAVE"),
                           dfe::SomenteAlfanumericos(t.Value(QStringLiteral("CHAVE")).toString()));
                ValidarLinhaReferencia(detalhe);
                break;
            case TDetalheNFSaida::dnReferenciasManuais:
                if (CampoInteiro(t, QStringLiteral("NUMERO"), 0) <= 0 ||
                    Vazio(t.Value(QStringLiteral("SERIE"))))
                    throw EValidacaoNFSaida(
                        QStringLiteral("Informe a série e o número da nota referenciada."),
                        TAbaNFSaida::anNotasReferenciadas);
                ValidarLinhaReferencia(detalhe);
                break;
            case TDetalheNFSaida::dnCupons:
                ValidarLinhaReferencia(detalhe);
                break;
            case TDetalheNFSaida::dnDocumentosAutorizados: {
                const QString doc = t.Value(QStringLiteral("CPF_CNPJ")).toString();
                const QString m = platform::fxutil::ValidarCPFouCNPJ(doc);
                if (!m.isEmpty())
                    throw EValidacaoNFSaida(m);
                // The document is checked as typed and stored without punctuation, so the same
                // number typed in two ways is recognised below as a repetition.
                t.SetValue(QStringLiteral("CPF_CNPJ"), dfe::SomenteAlfanumericos(doc));
                break;
            }
            case TDetalheNFSaida::dnAdicoesDI: {
                const int adicao = CampoInteiro(t, QStringLiteral("NUMERO_ADICAO"), 0);
                const int sequencial = CampoInteiro(t, QStringLiteral("SEQUENCIAL"), 0);
                // An empty number reads as 0 and falls outside the range, so it needs no message
                // of its own.
                if (adicao < 1 || adicao > 999)
                    throw EValidacaoNFSaida(
                        QStringLiteral("O número da adição deve estar entre 1 e 999."));
                if (sequencial < 1 || sequencial > 999)
                    throw EValidacaoNFSaida(
                        QStringLiteral("O sequencial da adição deve estar entre 1 e 999."));
                break;
            }
            default:
                break;
        }
        const QStringList chave = ColunasChave(detalhe);
        // Comes after the values have been cleaned up above, so the comparison uses the form that
        // will be stored.
        if (!chave.isEmpty() && RepeteOutraLinha(t, chave))
            throw EValidacaoNFSaida(QStringLiteral("Este registro já foi informado na nota."));
        t.Post();
    } catch (...) {
        // The pending row is cancelled before the table goes back to the mark, as in the import of
        // a coupon.
        if (t.State() != MemoryTable::RowState::Browse)
            t.Cancel();
        t.RevertToSavePoint(marca);
        throw;
    }
    // Reached only when the row was accepted. It opens the header so that the totals can be
    // recomputed and the change is part of an edited note.
    EditarCabecalho(c);
}

// Removes the row at that position. An edit left open is dropped first, and a position that does
// not exist is ignored without opening the header.
void TEdicaoNFSaida::RemoverLinhaDetalhe(TDetalheNFSaida detalhe, int linha) {
    MemoryTable& t = FRascunho->ObterDetalhe(detalhe);
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    if (!t.MoveTo(linha))
        return;
    t.Delete();
    EditarCabecalho(FRascunho->FCabecalho);
}

}  // namespace invoicing
