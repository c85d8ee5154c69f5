#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_numero_serie.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/ui/fra_seletor_produto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::db::MemoryTable;

namespace {

Currency LerValor(const QString& texto) {
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return Currency::Parse(t).value_or(Currency());
}

// The fields whose change recomputes the total from quantity, unit value and discount.
bool MudaTotal(const QString& c) {
    return c == QLatin1String("NFSI_QUANTIDADE") || c == QLatin1String("NFSI_VLRUNITARIO") ||
           c == QLatin1String("NFSI_VLRDESCONTO");
}

void PreencherSituacoes(QComboBox* combo, const MemoryTable& lista) {
    const QSignalBlocker b(combo);
    combo->clear();
    combo->addItem(QString(), QVariant());
    if (lista.FieldCount() == 0)
        return;
    for (int i = 0; i < lista.RecordCount(); ++i) {
        const QString codigo = lista.ValueAt(i, 0).toString().trimmed();
        const QString texto =
            lista.FieldCount() > 1 ? lista.ValueAt(i, 1).toString().trimmed() : QString();
        combo->addItem(texto.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + texto, codigo);
    }
}

}  // namespace

TfrmNFSaidaItemCadastro::TfrmNFSaidaItemCadastro(QWidget* AOwner,
                                                 std::function<void()> RecalcularNota,
                                                 int UltimoCFOP, bool Novo,
                                                 TRascunhoNFSaidaFireDAC& Rascunho,
                                                 const TDestinatarioItemNFSaida& Destinatario,
                                                 const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner),
      FRascunho(Rascunho),
      FRecalcularNota(std::move(RecalcularNota)),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSaidaItemCadastro"));
    setWindowTitle(kTituloItemNFSaida);
    SetTudoMaisculo(false);
    FEdicao =
        std::make_unique<TEdicaoItemNFSaida>(Rascunho, Novo, UltimoCFOP, Destinatario, Definicao);
    CarregarSeletorItemNFSaida(FUnidades, TTipoSeletorItemNFSaida::tsiUnidades);
    CarregarSeletorItemNFSaida(FOrigens, TTipoSeletorItemNFSaida::tsiOrigens);
    CarregarSeletorItemNFSaida(FCSTs, TTipoSeletorItemNFSaida::tsiCST);
    CarregarSeletorItemNFSaida(FCSOSNs, TTipoSeletorItemNFSaida::tsiCSOSN);
    CarregarTiposIPI(FIPIs, Destinatario.TipoNota.trimmed() == QLatin1String("E"));
    CarregarSeletorItemNFSaida(FPISs, TTipoSeletorItemNFSaida::tsiTiposPIS);
    CarregarSeletorItemNFSaida(FCOFINSs, TTipoSeletorItemNFSaida::tsiTiposCOFINS);
    MontarTela();
    DefinirTitulo(Novo ? QStringLiteral("Adicionar item") : QStringLiteral("Editar item"), !Novo);
    if (Novo)
        FEdicao->IniciarNovoItem();
    else
        FEdicao->EditarItem();
    SeletorProduto->Configurar(
        &FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"),
        [](MemoryTable& d) { CarregarSeletorItemNFSaida(d, TTipoSeletorItemNFSaida::tsiProdutos); },
        [this](QObject*) {
            if (FExibindo)
                return;
            const int produto = SeletorProduto->CodigoAtual();
            if (produto <= 0)
                return;
            try {
                FEdicao->CarregarProduto(produto, [this](int p, QStringList& numeros) {
                    return TfrmNFSaidaNumeroSerie::Selecionar(this, p, numeros);
                });
            } catch (const platform::base::EErro& e) {
                framework::TMensagemControl::ShowInformacao(
                    QString::fromUtf8("Informação"),
                    QString::fromUtf8("Ocorreu o seguinte erro:\n") + e.Mensagem());
            }
            Exibir();
        });
    const bool aberta =
        CampoTexto(FRascunho.FCabecalho, QStringLiteral("NFS_SITUACAO")).trimmed() ==
        QLatin1String("A");
    pgDados->setEnabled(aberta);
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsPartilha), FEdicao->PartilhaVisivel());
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsIPIDevolvido), FEdicao->IPIDevolvidoVisivel());
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsII), FEdicao->IIVisivel());
    cbCSOSN->setVisible(FEdicao->SimplesNacional());
    Exibir();
    ConfigurarAcoes([this] { GravarItem(); }, [this] { CancelarItem(); });
}

TfrmNFSaidaItemCadastro::~TfrmNFSaidaItemCadastro() = default;

QLineEdit* TfrmNFSaidaItemCadastro::Campo(const QString& Coluna) const {
    for (const TCampoItem& c : FCampos)
        if (c.Coluna == Coluna)
            return c.Editor;
    return nullptr;
}

QLineEdit* TfrmNFSaidaItemCadastro::Valor(QWidget* Pai, const QString& Coluna, int Casas,
                                          bool SomenteLeitura) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setAlignment(Qt::AlignRight);
    ed->setReadOnly(SomenteLeitura);
    FCampos.append({ed, Coluna, Casas});
    connect(ed, &QLineEdit::editingFinished, this,
            [this, Coluna, ed] { ValorEditado(Coluna, ed); });
    return ed;
}

QComboBox* TfrmNFSaidaItemCadastro::Situacao(QWidget* Pai, const QString& Coluna,
                                             MemoryTable& Lista, std::function<void()> Alterado) {
    auto* cb = new QComboBox(Pai);
    cb->setObjectName(QStringLiteral("cb") + Coluna);
    PreencherSituacoes(cb, Lista);
    FSituacoes.append({cb, Coluna});
    connect(cb, &QComboBox::activated, this, [this, cb, Coluna, Alterado] {
        if (FExibindo)
            return;
        FRascunho.FItens.SetValue(Coluna, cb->currentData());
        if (Alterado)
            Alterado();
        Exibir();
    });
    return cb;
}

void TfrmNFSaidaItemCadastro::ValorEditado(const QString& Coluna, QLineEdit* Editor) {
    if (FExibindo || Editor->isReadOnly() ||
        FRascunho.FItens.State() == MemoryTable::RowState::Browse)
        return;
    const Currency v = LerValor(Editor->text());
    if (Coluna == QLatin1String("NFSI_IDCFOP")) {
        FRascunho.FItens.SetValue(Coluna, Editor->text().trimmed().toInt());
        FEdicao->CFOPAlterado();
        Exibir();
        return;
    }
    const QString recusa = TEdicaoItemNFSaida::ValidarValorDigitado(Coluna, v.ToDouble());
    if (!recusa.isEmpty()) {
        AvisarValidacao(recusa);
        Exibir();
        Editor->setFocus();
        return;
    }
    if (CampoMoeda(FRascunho.FItens, Coluna) == v)
        return;
    FRascunho.FItens.SetValue(Coluna, QVariant::fromValue(v));
    if (MudaTotal(Coluna)) {
        FEdicao->QuantidadeOuValorAlterado();
    } else if (Coluna == QLatin1String("NFSI_VLRTOTAL")) {
        FEdicao->Recalcular();
        if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
                QStringLiteral("Valor total"),
                QStringLiteral("O valor  total foi alterado, deseja recalcular o valor unitário?"),
                1) == framework::mrYes)
            FEdicao->RecalcularUnitarioPeloTotal();
    } else {
        FEdicao->Recalcular();
    }
    Exibir();
}

void TfrmNFSaidaItemCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* paginas = new QTabWidget(tbsDados);
    paginas->setObjectName(QStringLiteral("pgItem"));
    raiz->addWidget(paginas);
    auto* mercadoria = new QWidget(paginas);
    auto* vm = new QVBoxLayout(mercadoria);
    auto* grupo = new QGroupBox(QStringLiteral("Mercadoria"), mercadoria);
    auto* g = new QGridLayout(grupo);
    SeletorProduto = new products::TfraSeletorProduto(grupo);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    g->addWidget(new QLabel(QString::fromUtf8(
                                "Código do Produto, Código de Barras ou Descrição do Produto *"),
                            grupo),
                 0, 0, 1, 4);
    g->addWidget(SeletorProduto, 1, 0, 1, 4);
    cbUnidade = Situacao(grupo, QStringLiteral("NFSI_IDUNIDADE"), FUnidades, {});
    const auto campo = [](QGridLayout* l, QWidget* pai, const QString& texto, int n, QWidget* w,
                          int colunas) {
        l->addWidget(new QLabel(texto, pai), 2 + (n / colunas) * 2, n % colunas);
        l->addWidget(w, 3 + (n / colunas) * 2, n % colunas);
    };
    int n = 0;
    campo(g, grupo, QStringLiteral("Unidade"), n++, cbUnidade, 6);
    campo(g, grupo, QStringLiteral("CFOP *"), n++, Valor(grupo, QStringLiteral("NFSI_IDCFOP"), 0),
          6);
    const struct {
        const char* Coluna;
        const char* Titulo;
        int Casas;
    } mercadorias[] = {{"NFSI_QUANTIDADE", "Quantidade *", 4},
                       {"NFSI_VLRUNITARIO", "Valor unitário *", 4},
                       {"NFSI_VLRDESCONTO", "Desconto", 2},
                       {"NFSI_VLRTOTAL", "Total", 2},
                       {"NFSI_FRETE", "Frete", 4},
                       {"NFSI_SEGURO", "Seguro", 4},
                       {"NFSI_DESPESAS", "Outras despesas", 4},
                       {"NFSI_PESOLIQUIDO", "Peso líquido", 4},
                       {"NFSI_PESOBRUTO", "Peso bruto", 4}};
    for (const auto& m : mercadorias)
        campo(g, grupo, QString::fromUtf8(m.Titulo), n++,
              Valor(grupo, QString::fromLatin1(m.Coluna), m.Casas), 6);
    vm->addWidget(grupo);

    pgImpostos = new QTabWidget(mercadoria);
    pgImpostos->setObjectName(QStringLiteral("pgImpostos"));
    const auto aba = [this](const QString& titulo) {
        auto* w = new QWidget(pgImpostos);
        new QGridLayout(w);
        pgImpostos->addTab(w, titulo);
        return w;
    };
    const auto valores = [this, &campo](
                             QWidget* w, int inicio,
                             std::initializer_list<std::tuple<const char*, const char*, bool>> cs) {
        auto* l = static_cast<QGridLayout*>(w->layout());
        int k = inicio;
        for (const auto& [coluna, titulo, leitura] : cs)
            campo(l, w, QString::fromUtf8(titulo), k++,
                  Valor(w, QString::fromLatin1(coluna), 2, leitura), 5);
    };
    QWidget* icms = aba(QStringLiteral("ICMS"));
    {
        auto* l = static_cast<QGridLayout*>(icms->layout());
        cbOrigem = Situacao(icms, QStringLiteral("NFSI_IDCSTA"), FOrigens,
                            [this] { FEdicao->Recalcular(); });
        cbCST = Situacao(icms, QStringLiteral("NFSI_IDCSTB"), FCSTs,
                         [this] { FEdicao->CSTAlterado(); });
        cbCSOSN = Situacao(icms, QStringLiteral("NFSI_SN_CSOSN"), FCSOSNs,
                           [this] { FEdicao->CSOSNAlterado(); });
        campo(l, icms, QStringLiteral("Origem"), 0, cbOrigem, 5);
        campo(l, icms, QStringLiteral("CST"), 1, cbCST, 5);
        campo(l, icms, QStringLiteral("CSOSN"), 2, cbCSOSN, 5);
        valores(icms, 3,
                {{"NFSI_BASEICMS", "% Base", false},
                 {"NFSI_VLRALIQUOTA", "% Alíquota", false},
                 {"NFSI_VLRBASEICMS", "Base ICMS", false},
                 {"NFSI_VLRICMS", "Valor ICMS", false},
                 {"NFSI_SN_ALIQCREDITO", "% Crédito", false},
                 {"NFSI_SN_VLRCREDITO", "Valor crédito", true},
                 {"NFSI_VICMSDESON", "ICMS desonerado", false},
                 {"NFSI_ST_BASECALC", "% Base ST", false},
                 {"NFSI_ST_PCMVA", "% MVA", false},
                 {"NFSI_ST_ALIQUOTA", "% Alíquota ST", false},
                 {"NFSI_ST_VLRBASEICMS", "Base ST", false},
                 {"NFSI_ST_VLRICMS", "Valor ST", false}});
    }
    QWidget* ipi = aba(QStringLiteral("IPI"));
    cbIPI = Situacao(ipi, QStringLiteral("NFSI_IPI_SITUACAO"), FIPIs,
                     [this] { FEdicao->IPIAlterado(); });
    campo(static_cast<QGridLayout*>(ipi->layout()), ipi, QStringLiteral("Situação"), 0, cbIPI, 5);
    valores(ipi, 1,
            {{"NFSI_IPI_BASE", "% Base", false},
             {"NFSI_IPI_ALIQUOTA", "% Alíquota", false},
             {"NFSI_IPI_VLRBASE", "Base", false},
             {"NFSI_IPI_VLRIMPOSTO", "Valor", false}});
    tbsIPIDevolvido = aba(QStringLiteral("IPI Devolvido"));
    valores(tbsIPIDevolvido, 0,
            {{"NFSI_IPI_PDEVOL", "% IPI devolvido", false}, {"NFSI_IPI_VDEVOL", "Valor", true}});
    for (const bool cofins : {false, true}) {
        QWidget* w = aba(cofins ? QStringLiteral("Cofins") : QStringLiteral("PIS"));
        QComboBox*& cb = cofins ? cbCOFINS : cbPIS;
        cb = Situacao(
            w,
            cofins ? QStringLiteral("NFSI_COFINS_SITUACAO") : QStringLiteral("NFSI_PIS_SITUACAO"),
            cofins ? FCOFINSs : FPISs, [this, cofins] { FEdicao->PISCOFINSAlterado(cofins); });
        campo(static_cast<QGridLayout*>(w->layout()), w, QString::fromUtf8("Situação"), 0, cb, 5);
        if (cofins)
            valores(w, 1,
                    {{"NFSI_COFINS_BASE", "% Base", false},
                     {"NFSI_COFINS_ALIQUOTA", "% Alíquota", false},
                     {"NFSI_COFINS_VLRBASE", "Base", false},
                     {"NFSI_COFINS_VLRIMPOSTO", "Valor", false}});
        else
            valores(w, 1,
                    {{"NFSI_PIS_BASE", "% Base", false},
                     {"NFSI_PIS_ALIQUOTA", "% Alíquota", false},
                     {"NFSI_PIS_VLRBASE", "Base", false},
                     {"NFSI_PIS_VLRIMPOSTO", "Valor", false}});
    }
    tbsPartilha = aba(QStringLiteral("Partilha ICMS"));
    valores(tbsPartilha, 0,
            {{"NFSI_P_FCP_UF_DEST", "% Fundo de pobreza", false},
             {"NFSI_V_FCP_UF_DEST", "Valor fundo de pobreza", true},
             {"NFSI_V_BC_UF_DEST", "Base da partilha", true},
             {"NFSI_P_ICMS_UF_DEST", "% Interna UF destino", false},
             {"NFSI_P_ICMS_INTER", "% Interestadual", false},
             {"NFSI_V_ICMS_UF_DEST", "Valor UF destino", true},
             {"NFSI_V_ICMS_UF_REMET", "Valor UF remetente", true},
             {"NFSI_P_ICMS_INTER_PART", "% Partilha destino", false}});
    auto* nota = new QLabel(QString::fromUtf8("Alíquota de Fundo de Combate a Pobreza é limitada a "
                                              "2%\nAlíquota interna UF Destino deve ser maior que "
                                              "zero\nAlíquota Interna UF envolvidas deve ser  4%, "
                                              "7% ou 12%"),
                            tbsPartilha);
    static_cast<QGridLayout*>(tbsPartilha->layout())->addWidget(nota, 8, 0, 1, 5);
    tbsII = aba(QStringLiteral("II"));
    valores(tbsII, 0,
            {{"NFSI_II_VLBASECALCULO", "Base", false},
             {"NFSI_II_VLDESPESAS", "Despesas", false},
             {"NFSI_II_VLIMPOSTO", "Imposto", false},
             {"NFSI_II_VLIOF", "IOF", false}});
    QWidget* rtc = aba(QString::fromUtf8("Reforma Tributária"));
    {
        auto* cls = new QLineEdit(rtc);
        cls->setObjectName(QStringLiteral("edCCLASSTRIB"));
        cls->setMaxLength(6);
        connect(cls, &QLineEdit::editingFinished, this, [this, cls] {
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            FRascunho.FItens.SetValue(QStringLiteral("CCLASSTRIB"), cls->text().trimmed());
            FEdicao->Recalcular(true);
            Exibir();
        });
        campo(static_cast<QGridLayout*>(rtc->layout()), rtc, QString::fromUtf8("Classificação"), 0,
              cls, 5);
        valores(rtc, 1,
                {{"VL_BC_IBSCBS", "Base IBS/CBS", true},
                 {"ALIQ_IBSUF", "% IBS UF", true},
                 {"VL_IBSUF", "IBS UF", true},
                 {"ALIQ_IBSMUN", "% IBS Mun.", true},
                 {"VL_IBSMUN", "IBS Mun.", true},
                 {"ALIQ_CBS", "% CBS", true},
                 {"VL_CBS", "CBS", true}});
    }
    vm->addWidget(pgImpostos, 1);
    paginas->addTab(mercadoria, QStringLiteral("&Mercadoria"));

    auto* info = new QWidget(paginas);
    auto* vi = new QVBoxLayout(info);
    edObservacao = new QPlainTextEdit(info);
    edObservacao->setObjectName(QStringLiteral("edObservacao"));
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
            return;
        FRascunho.FItens.SetValue(QStringLiteral("NFSI_OBSERVACAO"),
                                  edObservacao->toPlainText().toUpper().left(250));
    });
    vi->addWidget(edObservacao, 1);
    vi->addWidget(new QLabel(QStringLiteral("Utilize Ctrl+ENTER para quebrar a linha."), info));
    paginas->addTab(info, QStringLiteral("&Informações adicionais"));
}

void TfrmNFSaidaItemCadastro::Exibir() {
    FExibindo = true;
    const MemoryTable& itens = FRascunho.FItens;
    for (const TCampoItem& c : FCampos) {
        const QVariant v = itens.FieldIndex(c.Coluna) < 0 ? QVariant() : itens.Value(c.Coluna);
        if (c.Coluna == QLatin1String("NFSI_IDCFOP"))
            c.Editor->setText(v.isNull() ? QString() : QString::number(v.toInt()));
        else
            c.Editor->setText(
                CampoMoeda(itens, c.Coluna).ToString(qMin(c.Casas, 4), QLatin1Char(',')));
    }
    for (const TSituacao& s : FSituacoes) {
        const QString codigo = CampoTexto(itens, s.Coluna).trimmed();
        int i = s.Combo->findData(codigo);
        if (i < 0 && !codigo.isEmpty()) {
            s.Combo->addItem(codigo, codigo);
            i = s.Combo->count() - 1;
        }
        s.Combo->setCurrentIndex(i < 0 ? 0 : i);
    }
    if (auto* cls = findChild<QLineEdit*>(QStringLiteral("edCCLASSTRIB")))
        cls->setText(CampoTexto(itens, QStringLiteral("CCLASSTRIB")).trimmed());
    if (edObservacao->toPlainText() != CampoTexto(itens, QStringLiteral("NFSI_OBSERVACAO")))
        edObservacao->setPlainText(CampoTexto(itens, QStringLiteral("NFSI_OBSERVACAO")));
    SeletorProduto->AtualizarExibicao();

    // The enabling of the situation codes.
    const auto habilitar = [this](std::initializer_list<const char*> colunas, bool h) {
        for (const char* c : colunas)
            if (QLineEdit* ed = Campo(QString::fromLatin1(c)))
                ed->setEnabled(h);
    };
    const QString cst = CampoTexto(itens, QStringLiteral("NFSI_IDCSTB")).trimmed();
    if (!cst.isEmpty()) {
        const THabilitacaoCST h = HabilitacaoCST(cst);
        habilitar({"NFSI_BASEICMS"}, h.PercentualBase);
        habilitar({"NFSI_VLRALIQUOTA"}, h.Aliquota);
        habilitar({"NFSI_VLRBASEICMS", "NFSI_VLRICMS"}, h.BaseValorICMS);
        habilitar({"NFSI_ST_BASECALC", "NFSI_ST_ALIQUOTA", "NFSI_ST_PCMVA"}, h.ST);
        habilitar({"NFSI_ST_VLRBASEICMS", "NFSI_ST_VLRICMS"}, h.BaseValorST);
        habilitar({"NFSI_VICMSDESON"}, h.Desoneracao);
    }
    if (FEdicao->SimplesNacional()) {
        const QString csosn = CampoTexto(itens, QStringLiteral("NFSI_SN_CSOSN")).trimmed();
        if (!csosn.isEmpty()) {
            const THabilitacaoCSOSN h = HabilitacaoCSOSN(csosn, FEdicao->MEI());
            habilitar({"NFSI_SN_ALIQCREDITO"}, h.Credito);
            habilitar({"NFSI_BASEICMS", "NFSI_VLRALIQUOTA", "NFSI_VLRBASEICMS", "NFSI_VLRICMS"},
                      h.ICMS);
            habilitar({"NFSI_ST_BASECALC", "NFSI_ST_ALIQUOTA", "NFSI_ST_PCMVA"}, h.ST);
        }
    }
    habilitar({"NFSI_IPI_BASE", "NFSI_IPI_ALIQUOTA", "NFSI_IPI_VLRBASE", "NFSI_IPI_VLRIMPOSTO"},
              HabilitacaoIPI(CampoTexto(itens, QStringLiteral("NFSI_IPI_SITUACAO")).trimmed()));
    habilitar(
        {"NFSI_PIS_BASE", "NFSI_PIS_ALIQUOTA", "NFSI_PIS_VLRBASE", "NFSI_PIS_VLRIMPOSTO"},
        HabilitacaoPISCOFINS(CampoTexto(itens, QStringLiteral("NFSI_PIS_SITUACAO")).trimmed()));
    habilitar(
        {"NFSI_COFINS_BASE", "NFSI_COFINS_ALIQUOTA", "NFSI_COFINS_VLRBASE",
         "NFSI_COFINS_VLRIMPOSTO"},
        HabilitacaoPISCOFINS(CampoTexto(itens, QStringLiteral("NFSI_COFINS_SITUACAO")).trimmed()));
    habilitar({"NFSI_QUANTIDADE"}, FEdicao->QuantidadeEditavel());
    cbUnidade->setEnabled(FEdicao->QuantidadeEditavel());
    btConfirma->setEnabled(itens.State() != MemoryTable::RowState::Browse);
    FExibindo = false;
}

void TfrmNFSaidaItemCadastro::GravarItem() {
    try {
        FEdicao->Gravar(
            products::ModuloGTIN(),
            [](const QString& aviso) {
                framework::TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), aviso);
            },
            FRecalcularNota);
    } catch (const platform::db::DbError&) {
        throw;
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    }
    if (FEdicao->CadNovo()) {
        Exibir();
        SeletorProduto->Combo->setFocus();
        return;
    }
    Fechar(true);
}

void TfrmNFSaidaItemCadastro::CancelarItem() {
    FEdicao->Cancelar();
    Fechar(false);
}

void TfrmNFSaidaItemCadastro::Fechar(bool AlterouExistente) {
    if (FAoFechar) {
        auto aoFechar = FAoFechar;
        QMetaObject::invokeMethod(
            this, [aoFechar, AlterouExistente] { aoFechar(AlterouExistente); },
            Qt::QueuedConnection);
    } else {
        close();
    }
}

void TfrmNFSaidaItemCadastro::AtualizarAoAtivarAba() {
    try {
        SeletorProduto->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
}

}  // namespace invoicing
