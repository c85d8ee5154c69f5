#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"

#include "framework/messages/core/mensagem_control.h"
#include "nfse/editor/store/regras_cadastro_rps.h"
#include "nfse/rps/core/gravacao_rps.h"
#include "platform/db/errors.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nfse {

namespace t = textos_cadastro_rps;
namespace msg = mensagens_cadastro_rps;
using framework::TMensagemControl;
using platform::db::CachedTable;
using platform::db::MemoryTable;
using Tipo = TfrmNFSeCadastroAba::TTipoCampo;
using Itens = QVector<QPair<QString, QString>>;

namespace {

QString U(const char* texto) {
    return QString::fromUtf8(texto);
}

// Page captions, in the tab's order.
const QString kPgNota = QStringLiteral("&1 Nota e partes");
const QString kPgServicos = U("&2 Serviços");
const QString kPgEvento = QStringLiteral("Evento");
const QString kPgValores = QStringLiteral("&3 Valores e tributos");
const QString kPgTomadorExterior = QStringLiteral("Tomador no exterior");
const QString kPgComercioExterior = U("Comércio exterior");
const QString kPgCondominio = U("Condomínio");
const QString kPgImoveis = U("Imóveis");
const QString kPgDocumentos = QStringLiteral("Documentos de ajuste");
const QString kPgReforma = U("&4 Reforma tributária");
const QString kPgRevisao = U("&5 Revisão");

// The fields whose change recalculates the totals and then the preview.
const QStringList kCamposTotais{"NFSE_COD_TRIB_NACIONAL",
                                "NFSE_COD_TRIB_MUNICIPIO",
                                "NFSE_COD_NBS",
                                "NFSE_CCLASSTRIB",
                                "VLR_DEDUCOES",
                                "NFSE_P_AJUSTE_BC_ISSQN",
                                "VLR_DESCONTO_INCONDICIONADO",
                                "VLR_DESCONTO",
                                "VLR_PIS",
                                "VLR_COFINS",
                                "VLR_IR",
                                "VLR_CSLL",
                                "VLR_INSS",
                                "VLR_ALIQUOTA",
                                "RETISSQN_ORIGEM",
                                "RETISSQN_ALIQUOTA",
                                "DTHR_COMPETENCIA"};
// The editors of the own debits: their change runs the own-debit rule and the preview.
const QStringList kCamposDebitos{"NFSE_CST_PISCOFINS", "NFSE_BASE_PISCOFINS",
                                 "NFSE_ALIQ_PIS",      "NFSE_ALIQ_COFINS",
                                 "NFSE_PIS_PROPRIO",   "NFSE_COFINS_PROPRIO"};

std::optional<Currency> MoedaDe(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString());
}

// ",#0.00" (or four places) in the Brazilian form.
QString FormatarMoeda(const QVariant& v, int casas) {
    const std::optional<Currency> c = MoedaDe(v);
    if (!c)
        return {};
    QString texto = c->ToString(casas);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    int virgula = int(texto.indexOf(QLatin1Char(',')));
    if (virgula < 0)
        virgula = int(texto.size());
    for (int p = virgula - 3; p > 0; p -= 3)
        texto.insert(p, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

QVariant LerMoeda(const QString& texto) {
    QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return {};
    // The thousands points of the shown form go before the value is read.
    if (limpo.contains(QLatin1Char(',')))
        limpo.remove(QLatin1Char('.'));
    const std::optional<Currency> c = Currency::Parse(limpo);
    return c ? QVariant::fromValue(*c) : QVariant();
}

QDate LerData(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QLabel* Rotulo(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    return l;
}

// A grid layout of label-over-editor cells, four per row.
QGridLayout* Grade4(QWidget* corpo) {
    auto* g = qobject_cast<QGridLayout*>(corpo->layout());
    if (!g) {
        g = new QGridLayout(corpo);
        g->setContentsMargins(8, 8, 8, 8);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(2);
    }
    return g;
}

void Adicionar(QWidget* corpo, QWidget* rotulo, QWidget* editor, int largura = 1) {
    QGridLayout* g = Grade4(corpo);
    int n = corpo->property("celulas").toInt();
    if (n % 4 + largura > 4)
        n += 4 - n % 4;
    const int linha = (n / 4) * 2, coluna = n % 4;
    if (rotulo)
        g->addWidget(rotulo, linha, coluna, 1, largura);
    g->addWidget(editor, linha + 1, coluna, 1, largura);
    corpo->setProperty("celulas", n + largura);
}

void AdicionarLinhaInteira(QWidget* corpo, QWidget* w) {
    QGridLayout* g = Grade4(corpo);
    int n = corpo->property("celulas").toInt();
    if (n % 4)
        n += 4 - n % 4;
    g->addWidget(w, (n / 4) * 2, 0, 2, 4);
    corpo->setProperty("celulas", n + 4);
}

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto,
                   const QString& dica = {}) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    if (!dica.isEmpty()) {
        const QStringList partes = dica.split(QLatin1Char('|'));
        b->setToolTip(partes.value(0));
        b->setStatusTip(partes.value(1, partes.value(0)));
    }
    return b;
}

}  // namespace

TfrmNFSeCadastroAba::TfrmNFSeCadastroAba(QWidget* parent) : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFSeCadastroAba"));
    platform::db::MemoryField f;
    f.name = QStringLiteral("ID_CLIENTE");
    f.type = platform::db::FieldType::Integer;
    DadosCliente.AddField(f);
    DadosCliente.Open();
    DadosCliente.Append({QVariant()});
    Construir();
}

TfrmNFSeCadastroAba::~TfrmNFSeCadastroAba() {
    // The pages go while the session and the customer row they are bound to still exist.
    FCarregando = true;
    delete pgRPS;
    pgRPS = nullptr;
}

QWidget* TfrmNFSeCadastroAba::NovaPagina(const QString& Titulo, QWidget*& Corpo) {
    // Each page's body scrolls, so that at 1366x768 its last control is reachable and the
    // Save bar stays in view.
    auto* rolagem = new QScrollArea(pgRPS);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    Corpo = new QWidget;
    rolagem->setWidget(Corpo);
    pgRPS->addTab(rolagem, Titulo);
    FPaginas.insert(Titulo, rolagem);
    FOrdemPaginas << rolagem;
    FTitulosPaginas << Titulo;
    return rolagem;
}

QWidget* TfrmNFSeCadastroAba::Campo(QWidget* Pai, const QString& Coluna, const QString& Rotulo_,
                                    TTipoCampo Tipo_, bool SomenteLeitura) {
    TVinculo v;
    v.Coluna = Coluna;
    v.Tipo = Tipo_;
    v.SomenteLeitura = SomenteLeitura;
    v.Rotulo = Rotulo_.isEmpty() ? nullptr : Rotulo(Pai, Rotulo_);
    if (Tipo_ == TTipoCampo::Memo) {
        auto* m = new QPlainTextEdit(Pai);
        m->setMaximumHeight(90);
        m->setReadOnly(SomenteLeitura);
        v.Editor = m;
        const int i = int(FVinculos.size());
        connect(m, &QPlainTextEdit::textChanged, this, [this, i] {
            if (!FExibindo && !FCarregando)
                GravarEditor(FVinculos[i]);
        });
    } else {
        auto* e = new QLineEdit(Pai);
        e->setReadOnly(SomenteLeitura);
        if (Tipo_ == TTipoCampo::Data)
            e->setInputMask(QStringLiteral("99/99/9999;_"));
        if (Tipo_ == TTipoCampo::Moeda || Tipo_ == TTipoCampo::Percentual4 ||
            Tipo_ == TTipoCampo::Inteiro)
            e->setAlignment(Qt::AlignRight);
        v.Editor = e;
        const int i = int(FVinculos.size());
        connect(e, &QLineEdit::editingFinished, this, [this, i] {
            if (!FExibindo && !FCarregando)
                GravarEditor(FVinculos[i]);
        });
        // The amounts recalculate as they are typed.
        if (Tipo_ == TTipoCampo::Moeda || Tipo_ == TTipoCampo::Percentual4)
            connect(e, &QLineEdit::textEdited, this, [this, i] {
                if (!FExibindo && !FCarregando)
                    GravarEditor(FVinculos[i]);
            });
    }
    v.Editor->setObjectName(QStringLiteral("ed") + Coluna);
    Adicionar(Pai, v.Rotulo, v.Editor, Tipo_ == TTipoCampo::Memo ? 4 : 1);
    FVinculos << v;
    return v.Editor;
}

QWidget* TfrmNFSeCadastroAba::CampoCatalogo(QWidget* Pai, const QString& Coluna,
                                            const QString& Rotulo_, TCatalogoRPS Catalogo,
                                            const QString& Chave, const QString& Exibicao) {
    TVinculo v;
    v.Coluna = Coluna;
    v.Tipo = TTipoCampo::Catalogo;
    v.Catalogo = Catalogo;
    v.Chave = Chave;
    v.Exibicao = Exibicao;
    v.Rotulo = Rotulo(Pai, Rotulo_);
    auto* c = new QComboBox(Pai);
    c->setObjectName(QStringLiteral("cb") + Coluna);
    c->setMinimumWidth(200);
    c->setMaxVisibleItems(20);
    v.Editor = c;
    const int i = int(FVinculos.size());
    connect(c, &QComboBox::currentIndexChanged, this, [this, i] {
        if (!FExibindo && !FCarregando)
            GravarEditor(FVinculos[i]);
    });
    Adicionar(Pai, v.Rotulo, c, 2);
    FVinculos << v;
    return c;
}

QWidget* TfrmNFSeCadastroAba::CampoLista(QWidget* Pai, const QString& Coluna,
                                         const QString& Rotulo_, const Itens& Lista,
                                         bool SomenteLeitura) {
    TVinculo v;
    v.Coluna = Coluna;
    v.Tipo = TTipoCampo::Lista;
    v.Itens = Lista;
    v.SomenteLeitura = SomenteLeitura;
    v.Rotulo = Rotulo(Pai, Rotulo_);
    auto* c = new QComboBox(Pai);
    c->setObjectName(QStringLiteral("cb") + Coluna);
    for (const auto& [valor, texto] : Lista)
        c->addItem(texto, valor);
    c->setEnabled(!SomenteLeitura);
    v.Editor = c;
    const int i = int(FVinculos.size());
    connect(c, &QComboBox::currentIndexChanged, this, [this, i] {
        if (!FExibindo && !FCarregando)
            GravarEditor(FVinculos[i]);
    });
    Adicionar(Pai, v.Rotulo, c);
    FVinculos << v;
    return c;
}

QTableWidget* TfrmNFSeCadastroAba::NovaGrade(QWidget* Pai, TConjuntoRPS Conjunto,
                                             QVector<TColunaGrade> Colunas) {
    TGrade g;
    g.Conjunto = Conjunto;
    g.Colunas = std::move(Colunas);
    g.Tabela = new QTableWidget(0, int(g.Colunas.size()), Pai);
    g.Tabela->setObjectName(QStringLiteral("grd%1").arg(int(Conjunto)));
    QStringList titulos;
    for (const TColunaGrade& c : g.Colunas)
        titulos << c.Titulo;
    g.Tabela->setHorizontalHeaderLabels(titulos);
    g.Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    g.Tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    g.Tabela->setMinimumHeight(140);
    g.Tabela->horizontalHeader()->setStretchLastSection(true);
    const int chave = int(Conjunto);
    connect(g.Tabela, &QTableWidget::cellChanged, this, [this, chave](int linha, int coluna) {
        if (FExibindo || FCarregando)
            return;
        GravarCelula(FGrades[chave], linha, coluna);
    });
    if (Conjunto == TConjuntoRPS::DocumentosAjuste)
        connect(g.Tabela, &QTableWidget::currentCellChanged, this,
                [this] { AplicarColunasDocumentos(); });
    FGrades.insert(chave, g);
    return g.Tabela;
}

void TfrmNFSeCadastroAba::Construir() {
    auto* layout = new QVBoxLayout(tbsDados);
    layout->setContentsMargins(0, 0, 0, 0);
    pgRPS = new QTabWidget(tbsDados);
    pgRPS->setObjectName(QStringLiteral("pgRPS"));
    pgRPS->setUsesScrollButtons(true);
    layout->addWidget(pgRPS);
    // The body is this tab's own pages; the base's scroll box stays at the window's size.
    scrDados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrDados->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* c = nullptr;

    // 1. The note and its parties.
    NovaPagina(kPgNota, c);
    Campo(c, QStringLiteral("ID_RPS"), U("Número RPS"), Tipo::Inteiro, true);
    Campo(c, QStringLiteral("ID_NFSE"), U("Número NFS-e"), Tipo::Inteiro, true);
    Campo(c, QStringLiteral("DTHR_CADASTRO"), QStringLiteral("Cadastro *"), Tipo::Data, true);
    Campo(c, QStringLiteral("DTHR_EMISSAO"), QStringLiteral("Emissao * "), Tipo::Data);
    Campo(c, QStringLiteral("DTHR_COMPETENCIA"), QStringLiteral("Competencia *"), Tipo::Data);
    CampoCatalogo(c, QStringLiteral("USUARIO_CADASTRO"), QStringLiteral("Operador"),
                  TCatalogoRPS::crUsuarios, QStringLiteral("USU_IDUSUARIO"),
                  QStringLiteral("USU_APELIDO"));
    fraCliente = new registrations::TfraSeletorCliente(c);
    Adicionar(c, Rotulo(c, QStringLiteral("Cliente *")), fraCliente, 4);
    chkTomadorDestinatario = new QCheckBox(U("Tomador também é o destinatário"), c);
    chkTomadorDestinatario->setObjectName(QStringLiteral("chkTomadorDestinatario"));
    Adicionar(c, nullptr, chkTomadorDestinatario, 2);
    connect(chkTomadorDestinatario, &QCheckBox::toggled, this, [this](bool marcado) {
        if (FExibindo || FCarregando || !FSessao)
            return;
        FSessao->Mestre().SetValue(0, QStringLiteral("NFSE_IND_DEST"),
                                   marcado ? QStringLiteral("0") : QStringLiteral("1"));
        CampoAlterado(QStringLiteral("NFSE_IND_DEST"));
    });
    chkExportacao = new QCheckBox(U("Exportação de serviços com resultado no exterior"), c);
    chkExportacao->setObjectName(QStringLiteral("chkExportacao"));
    Adicionar(c, nullptr, chkExportacao, 2);
    connect(chkExportacao, &QCheckBox::toggled, this, [this](bool marcado) {
        if (FExibindo || FCarregando || !FSessao)
            return;
        FSessao->Mestre().SetValue(0, QStringLiteral("NFSE_COMEX_EXPORTACAO"),
                                   marcado ? QStringLiteral("S") : QStringLiteral("N"));
        CampoAlterado(QStringLiteral("NFSE_COMEX_EXPORTACAO"));
    });
    grpDestinatario =
        new QGroupBox(U("Destinatário da NFS-e (preencha quando diferente do tomador)"), c);
    grpDestinatario->setObjectName(QStringLiteral("grpDestinatario"));
    AdicionarLinhaInteira(c, grpDestinatario);
    {
        QWidget* d = grpDestinatario;
        Campo(d, QStringLiteral("DEST_CNPJCPF"), QStringLiteral("CPF/CNPJ *"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_NOME"), QStringLiteral("Nome / razao social *"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_ENDERECO"), QStringLiteral("Logradouro *"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_NUMERO"), U("Número *"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_COMPLEMENTO"), QStringLiteral("Complemento"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_BAIRRO"), QStringLiteral("Bairro *"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_CEP"), QStringLiteral("CEP *"), Tipo::Texto);
        CampoCatalogo(d, QStringLiteral("DEST_COD_MUNICIPIO"), U("Município (Brasil) *"),
                      TCatalogoRPS::crMunicipios, QStringLiteral("CID_CODIBGE"),
                      QStringLiteral("DESCRICAO"));
        Campo(d, QStringLiteral("DEST_CIDADE"), QStringLiteral("Cidade"), Tipo::Texto, true);
        Campo(d, QStringLiteral("DEST_UF"), QStringLiteral("UF"), Tipo::Texto, true);
        Campo(d, QStringLiteral("DEST_TELEFONE"), QStringLiteral("Telefone"), Tipo::Texto);
        Campo(d, QStringLiteral("DEST_EMAIL"), QStringLiteral("E-mail"), Tipo::Texto);
    }

    // 2. The services.
    NovaPagina(kPgServicos, c);
    {
        auto* grp = new QGroupBox(U(" Classificação fiscal da nota "), c);
        AdicionarLinhaInteira(c, grp);
        CampoCatalogo(grp, QStringLiteral("NFSE_COD_TRIB_NACIONAL"), U("Serviço nacional *"),
                      TCatalogoRPS::crTributacaoNacional, QStringLiteral("CODIGO"),
                      QStringLiteral("DESCRICAO"));
        QWidget* municipal = Campo(grp, QStringLiteral("NFSE_COD_TRIB_MUNICIPIO"),
                                   U("Código municipal"), Tipo::Texto);
        municipal->setToolTip(U("Código municipal definido pela prefeitura, quando exigido"));
        CampoCatalogo(grp, QStringLiteral("NFSE_COD_NBS"), QStringLiteral("NBS *"),
                      TCatalogoRPS::crNBS, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
        auto* botoes = new QWidget(c);
        auto* lb = new QHBoxLayout(botoes);
        lb->setContentsMargins(0, 0, 0, 0);
        btIncluirServico = Botao(botoes, QStringLiteral("btIncluirServico"), U("Incluir serviço"),
                                 U("Incluir serviço|Inicia a inclusão de serviço na tela atual."));
        btRemoverServico =
            Botao(botoes, QStringLiteral("btRemoverServico"), U("Remover serviço"),
                  U("Remover serviço|Remove da lista o registro de serviço selecionado."));
        lb->addWidget(btIncluirServico);
        lb->addWidget(btRemoverServico);
        lb->addStretch(1);
        AdicionarLinhaInteira(c, botoes);
        connect(btIncluirServico, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { IncluirServicoClick(); }); });
        connect(btRemoverServico, &QPushButton::clicked, this, [this] { RemoverServicoClick(); });
        QTableWidget* grade = NovaGrade(
            c, TConjuntoRPS::Itens,
            {{QStringLiteral("ID_RPS_ITENS"), QStringLiteral("Item"), Tipo::Inteiro, true},
             {QStringLiteral("ID_PRODUTO"), U("Serviço"), Tipo::Catalogo, false,
              TCatalogoRPS::crServicos, QStringLiteral("PROD_DESCRICAO")},
             {QStringLiteral("VALOR_SERVICO"), QStringLiteral("Valor R$"), Tipo::Moeda},
             {QStringLiteral("NFSE_BEM_NCM"), QStringLiteral("NCM do bem"), Tipo::Texto},
             {QStringLiteral("NFSE_BEM_DESCRICAO"), U("Descrição do bem locado"), Tipo::Texto},
             {QStringLiteral("NFSE_BEM_QUANTIDADE"), QStringLiteral("Quantidade"), Tipo::Inteiro}});
        AdicionarLinhaInteira(c, grade);
        lbTotalServicos = new QLabel(c);
        lbTotalServicos->setObjectName(QStringLiteral("lbTotalServicos"));
        lbTotalServicos->setAlignment(Qt::AlignRight);
        AdicionarLinhaInteira(c, lbTotalServicos);
        Campo(c, QStringLiteral("OBSERVACOES"), U("Observações do serviço"), Tipo::Memo);
    }

    // 3. The event.
    NovaPagina(kPgEvento, c);
    Campo(c, QStringLiteral("NFSE_EVT_NOME"), QStringLiteral("Nome do evento"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_ID"), QStringLiteral("Identificador municipal"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_INICIO"), U("Início"), Tipo::Data);
    Campo(c, QStringLiteral("NFSE_EVT_FIM"), QStringLiteral("Fim"), Tipo::Data);
    CampoCatalogo(c, QStringLiteral("NFSE_EVT_MUNICIPIO"),
                  U("Município do evento (se diferente da prestação)"), TCatalogoRPS::crMunicipios,
                  QStringLiteral("CID_CODIBGE"), QStringLiteral("DESCRICAO"));
    CampoCatalogo(c, QStringLiteral("NFSE_EVT_MUN_PRESTACAO"),
                  U("Município da prestação do serviço"), TCatalogoRPS::crMunicipios,
                  QStringLiteral("CID_CODIBGE"), QStringLiteral("DESCRICAO"));
    Campo(c, QStringLiteral("NFSE_EVT_CEP"), U("CEP ou código postal"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_LOGRADOURO"), QStringLiteral("Logradouro"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_NUMERO"), U("Número"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_COMPLEMENTO"), QStringLiteral("Complemento"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_BAIRRO"), QStringLiteral("Bairro"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_CIDADE_EXT"), QStringLiteral("Cidade no exterior"),
          Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_EVT_REGIAO_EXT"), U("Estado ou região no exterior"), Tipo::Texto);

    // 4. Values and taxes.
    NovaPagina(kPgValores, c);
    btDocumentosAjuste = Botao(c, QStringLiteral("btDocumentosAjuste"),
                               QStringLiteral("Documentos de ajuste da base..."));
    AdicionarLinhaInteira(c, btDocumentosAjuste);
    connect(btDocumentosAjuste, &QPushButton::clicked, this, [this] { DocumentosAjusteClick(); });
    Campo(c, QStringLiteral("VLR_DESCONTO_INCONDICIONADO"),
          QStringLiteral("Desconto incondicionado"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_DESCONTO"), QStringLiteral("Desconto condicionado"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_DEDUCOES"), QStringLiteral("Deducoes"), Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_P_AJUSTE_BC_ISSQN"),
          QStringLiteral("Ajuste da base do ISSQN (%)"), Tipo::Moeda);
    {
        auto* grp = new QGroupBox(U("Retenção de ISSQN"), c);
        grp->setObjectName(QStringLiteral("rgRetencao"));
        auto* l = new QHBoxLayout(grp);
        rgRetencao = new QButtonGroup(grp);
        auto* sim = new QRadioButton(QStringLiteral("Sim"), grp);
        auto* nao = new QRadioButton(U("Não"), grp);
        rgRetencao->addButton(sim, 1);
        rgRetencao->addButton(nao, 0);
        l->addWidget(sim);
        l->addWidget(nao);
        Adicionar(c, nullptr, grp);
        connect(rgRetencao, &QButtonGroup::idClicked, this, [this](int id) {
            if (FExibindo || FCarregando || !FSessao)
                return;
            FSessao->Mestre().SetValue(0, QStringLiteral("RETISSQN_ORIGEM"), id);
            CampoAlterado(QStringLiteral("RETISSQN_ORIGEM"));
        });
    }
    Campo(c, QStringLiteral("RETISSQN_ALIQUOTA"), U("Aliquota de retenção"), Tipo::Moeda);
    Campo(c, QStringLiteral("RETISSQN_VLIMPOSTO"), QStringLiteral("Valor Retido"), Tipo::Moeda,
          true);
    Campo(c, QStringLiteral("VLR_PIS"), QStringLiteral("PIS retido"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_COFINS"), QStringLiteral("Cofins retido"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_IR"), QStringLiteral("IR retido"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_CSLL"), QStringLiteral("CSLL retido"), Tipo::Moeda);
    Campo(c, QStringLiteral("VLR_INSS"), QStringLiteral("INSS retido"), Tipo::Moeda);
    CampoLista(c, QStringLiteral("NFSE_CST_PISCOFINS"), QStringLiteral("CST PIS/Cofins"),
               {{"00", "00 - Entrada com recuperacao de credito"},
                {"01", "01 - Operacao tributavel, aliquota basica"},
                {"02", "02 - Operacao tributavel, aliquota diferenciada"},
                {"03", "03 - Operacao tributavel, aliquota por unidade"},
                {"04", "04 - Monofasica, revenda a aliquota zero"},
                {"05", "05 - Operacao tributavel por substituicao"},
                {"06", "06 - Operacao tributavel a aliquota zero"},
                {"07", "07 - Operacao isenta"},
                {"08", "08 - Operacao sem incidencia"},
                {"09", "09 - Operacao com suspensao"},
                {"49", "49 - Outras operacoes de saida"},
                {"98", "98 - Outras operacoes de entrada"},
                {"99", "99 - Outras operacoes"}});
    Campo(c, QStringLiteral("NFSE_BASE_PISCOFINS"), QStringLiteral("Base PIS/Cofins"), Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_ALIQ_PIS"), QStringLiteral("Aliq. PIS (%)"), Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_ALIQ_COFINS"), QStringLiteral("Aliq. Cofins (%)"), Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_PIS_PROPRIO"), QStringLiteral("PIS proprio (nao retencao)"),
          Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_COFINS_PROPRIO"), QStringLiteral("Cofins propria (nao retencao)"),
          Tipo::Moeda);
    {
        auto* orientacao = new QLabel(
            QStringLiteral("Informe os debitos proprios; digite 0 quando nao houver e cst "
                           "pis/cofins 07 se isenta."),
            c);
        orientacao->setWordWrap(true);
        AdicionarLinhaInteira(c, orientacao);
        lbPreviaRTC = new QLabel(msg::kPreviaInicial, c);
        lbPreviaRTC->setObjectName(QStringLiteral("lbPreviaRTC"));
        lbPreviaRTC->setWordWrap(true);
        AdicionarLinhaInteira(c, lbPreviaRTC);
    }

    // 5. The foreign taker.
    NovaPagina(kPgTomadorExterior, c);
    {
        cbReutilizarTomador = new QComboBox(c);
        cbReutilizarTomador->setObjectName(QStringLiteral("cbReutilizarTomador"));
        Adicionar(c, Rotulo(c, QStringLiteral("Reutilizar tomador de uma NFS-e anterior")),
                  cbReutilizarTomador, 4);
        connect(cbReutilizarTomador, &QComboBox::activated, this, [this](int i) {
            if (!FExibindo && !FCarregando && i >= 0)
                ReutilizarTomadorClick(cbReutilizarTomador->itemData(i).toInt());
        });
    }
    CampoCatalogo(c, QStringLiteral("NFSE_TOM_EXT_PAIS"), U("País"), TCatalogoRPS::crPaisesExterior,
                  QStringLiteral("COD_BACEN"), QStringLiteral("DESCRICAO"));
    Campo(c, QStringLiteral("NFSE_TOM_EXT_NIF"), U("Identificação fiscal no exterior"),
          Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_NOME"), U("Nome ou razão social"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_POSTAL"), U("Código postal"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_CIDADE"), QStringLiteral("Cidade"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_REGIAO"), U("Estado, província ou região"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_LOGRADOURO"), QStringLiteral("Logradouro"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_NUMERO"), U("Número"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_COMPLEMENTO"), QStringLiteral("Complemento"),
          Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_TOM_EXT_BAIRRO"), QStringLiteral("Bairro"), Tipo::Texto);

    // 6. Foreign trade.
    NovaPagina(kPgComercioExterior, c);
    CampoLista(c, QStringLiteral("NFSE_COMEX_MODO"), U("Modo de prestação"),
               {{"", ""},
                {"0", "Desconhecido"},
                {"1", U("Transfronteiriço")},
                {"2", "Consumo no Brasil"},
                {"3", U("Movimento temporário de pessoas físicas")},
                {"4", "Consumo no exterior"},
                {"5", "Consumo concomitante"}});
    CampoLista(c, QStringLiteral("NFSE_COMEX_VINCULO"), U("Vínculo"),
               {{"", ""},
                {"0", U("Sem vínculo")},
                {"1", "Controlada"},
                {"2", "Controladora"},
                {"3", "Coligada"},
                {"4", "Matriz"},
                {"5", "Filial"},
                {"6", "Outro"},
                {"9", "Desconhecido"}});
    Campo(c, QStringLiteral("NFSE_COMEX_MOEDA"), U("Código da moeda"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_FATURA"), U("Número da fatura"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_VL_FATURA"), QStringLiteral("Valor da fatura"),
          Tipo::Moeda);
    Campo(c, QStringLiteral("NFSE_COMEX_FOMENTO_P"), QStringLiteral("Fomento do prestador"),
          Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_FOMENTO_T"), QStringLiteral("Fomento do tomador"),
          Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_MOV_TEMP"), U("Movimentação temporária"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_DUIMP"), QStringLiteral("DUIMP"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_DUE"), QStringLiteral("DU-E"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_MDIC"), QStringLiteral("MDIC"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_CAMBIO"), U("Contrato de câmbio"), Tipo::Texto);
    Campo(c, QStringLiteral("NFSE_COMEX_AJUSTE"), QStringLiteral("Ajuste da base IBS/CBS"),
          Tipo::Moeda);

    // 7. Condominium.
    NovaPagina(kPgCondominio, c);
    Campo(c, QStringLiteral("NFSE_COND_VENCIMENTO"), QStringLiteral("Vencimento original"),
          Tipo::Data);
    CampoCatalogo(c, QStringLiteral("NFSE_IMOV_MUNICIPIO"), U("Município do imóvel"),
                  TCatalogoRPS::crMunicipios, QStringLiteral("CID_CODIBGE"),
                  QStringLiteral("DESCRICAO"));
    {
        const auto bloco = [this, c](const QString& titulo, TConjuntoRPS conjunto,
                                     QVector<TColunaGrade> colunas) {
            auto* grp = new QGroupBox(titulo, c);
            auto* l = new QVBoxLayout(grp);
            auto* nav = new QHBoxLayout;
            QPushButton* incluir =
                Botao(grp, QStringLiteral("btIncluir%1").arg(int(conjunto)), QStringLiteral("+"));
            QPushButton* excluir =
                Botao(grp, QStringLiteral("btExcluir%1").arg(int(conjunto)), QStringLiteral("-"));
            nav->addWidget(incluir);
            nav->addWidget(excluir);
            nav->addStretch(1);
            l->addLayout(nav);
            l->addWidget(NovaGrade(grp, conjunto, std::move(colunas)));
            connect(incluir, &QPushButton::clicked, this, [this, conjunto] {
                ExecutarComando([this, conjunto] { IncluirLinhaCondominio(conjunto); });
            });
            connect(excluir, &QPushButton::clicked, this, [this, conjunto] {
                ExecutarComando([this, conjunto] { ExcluirLinhaCondominio(conjunto); });
            });
            AdicionarLinhaInteira(c, grp);
        };
        const TColunaGrade tipo{QStringLiteral("TIPO"), QStringLiteral("Tipo")};
        const TColunaGrade descricao{QStringLiteral("DESCRICAO"), U("Descrição")};
        const TColunaGrade valor{QStringLiteral("VALOR"), QStringLiteral("Valor"), Tipo::Moeda};
        const TColunaGrade cobranca{QStringLiteral("ID_COBRANCA"), U("Cobrança"), Tipo::Inteiro,
                                    true};
        bloco(U("Cobranças"), TConjuntoRPS::CobrancasCondominio,
              {cobranca, tipo, descricao, valor});
        bloco(U("Detalhes da cobrança selecionada na inclusão"), TConjuntoRPS::DetalhesCondominio,
              {cobranca, tipo, descricao, valor});
        bloco(QStringLiteral("Descontos"), TConjuntoRPS::DescontosCondominio,
              {tipo, descricao, valor});
    }

    // 8. Real estate.
    NovaPagina(kPgImoveis, c);
    {
        CampoCatalogo(c, QStringLiteral("NFSE_IMOV_MUNICIPIO"), U("Município das unidades"),
                      TCatalogoRPS::crMunicipios, QStringLiteral("CID_CODIBGE"),
                      QStringLiteral("DESCRICAO"));
        const auto imobiliario = [this](QWidget* editor) {
            ControlesImobiliarios << editor;
            ControlesImobiliarios << FVinculos.last().Rotulo;
        };
        imobiliario(Campo(c, QStringLiteral("NFSE_IMOV_P_COPROP"),
                          QStringLiteral("Copropriedade (%)"), Tipo::Moeda));
        imobiliario(Campo(c, QStringLiteral("NFSE_IMOV_VALOR_TOTAL"), U("Valor total da operação"),
                          Tipo::Moeda));
        imobiliario(Campo(c, QStringLiteral("NFSE_IMOV_VENCIMENTO"),
                          QStringLiteral("Vencimento original"), Tipo::Data));
        imobiliario(Campo(c, QStringLiteral("NFSE_IMOV_DESC_INCOND"),
                          QStringLiteral("Desconto incondicionado total"), Tipo::Moeda));
        imobiliario(Campo(c, QStringLiteral("NFSE_IMOV_DESC_COND"),
                          QStringLiteral("Desconto condicionado total"), Tipo::Moeda));
        auto* nav = new QWidget(c);
        auto* ln = new QHBoxLayout(nav);
        ln->setContentsMargins(0, 0, 0, 0);
        btIncluirUnidade =
            Botao(nav, QStringLiteral("btIncluirUnidade"), QStringLiteral("Incluir unidade"));
        btExcluirUnidade =
            Botao(nav, QStringLiteral("btExcluirUnidade"), QStringLiteral("Excluir unidade"));
        ln->addWidget(btIncluirUnidade);
        ln->addWidget(btExcluirUnidade);
        ln->addStretch(1);
        AdicionarLinhaInteira(c, nav);
        connect(btIncluirUnidade, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { IncluirUnidadeClick(); }); });
        connect(btExcluirUnidade, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { ExcluirUnidadeClick(); }); });
        AdicionarLinhaInteira(
            c, NovaGrade(
                   c, TConjuntoRPS::UnidadesImobiliarias,
                   {{QStringLiteral("ID_UNIDADE"), QStringLiteral("Unidade"), Tipo::Inteiro, true},
                    {QStringLiteral("INSCRICAO_FISCAL"), U("Inscrição fiscal")},
                    {QStringLiteral("CIB"), QStringLiteral("CIB")},
                    {QStringLiteral("CEP"), QStringLiteral("CEP")},
                    {QStringLiteral("LOGRADOURO"), QStringLiteral("Logradouro")},
                    {QStringLiteral("NUMERO"), U("Número")},
                    {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
                    {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")}}));
        auto* navAjuste = new QWidget(c);
        auto* la = new QHBoxLayout(navAjuste);
        la->setContentsMargins(0, 0, 0, 0);
        btIncluirAjuste =
            Botao(navAjuste, QStringLiteral("btIncluirAjuste"), QStringLiteral("Incluir ajuste"));
        btExcluirAjuste =
            Botao(navAjuste, QStringLiteral("btExcluirAjuste"), QStringLiteral("Excluir ajuste"));
        la->addWidget(btIncluirAjuste);
        la->addWidget(btExcluirAjuste);
        la->addStretch(1);
        AdicionarLinhaInteira(c, navAjuste);
        connect(btIncluirAjuste, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { IncluirAjusteClick(); }); });
        connect(btExcluirAjuste, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { ExcluirAjusteClick(); }); });
        QTableWidget* ajustes = NovaGrade(
            c, TConjuntoRPS::AjustesImobiliarios,
            {{QStringLiteral("ID_UNIDADE"), QStringLiteral("Unidade"), Tipo::Inteiro, true},
             {QStringLiteral("TIPO"), QStringLiteral("Tipo de ajuste")},
             {QStringLiteral("DESCRICAO"), U("Descrição do ajuste")},
             {QStringLiteral("VALOR"), QStringLiteral("Valor total do ajuste"), Tipo::Moeda}});
        AdicionarLinhaInteira(c, ajustes);
        ControlesImobiliarios << navAjuste << ajustes;
    }

    // 9. Adjustment documents.
    NovaPagina(kPgDocumentos, c);
    {
        auto* nav = new QWidget(c);
        auto* ln = new QHBoxLayout(nav);
        ln->setContentsMargins(0, 0, 0, 0);
        btIncluirDocumento =
            Botao(nav, QStringLiteral("btIncluirDocumento"), QStringLiteral("Incluir"));
        btExcluirDocumento =
            Botao(nav, QStringLiteral("btExcluirDocumento"), QStringLiteral("Excluir"));
        btDetalhesDocumento = Botao(nav, QStringLiteral("btDetalhesDocumento"), msg::kDetalhes);
        ln->addWidget(btIncluirDocumento);
        ln->addWidget(btExcluirDocumento);
        ln->addWidget(btDetalhesDocumento);
        ln->addStretch(1);
        AdicionarLinhaInteira(c, nav);
        connect(btIncluirDocumento, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { IncluirDocumentoClick(); }); });
        connect(btExcluirDocumento, &QPushButton::clicked, this,
                [this] { ExecutarComando([this] { ExcluirDocumentoClick(); }); });
        connect(btDetalhesDocumento, &QPushButton::clicked, this,
                [this] { DetalhesDocumentoClick(); });
        TColunaGrade origem{QStringLiteral("ORIGEM"), QStringLiteral("Origem"), Tipo::Lista};
        origem.Itens = {{"1", U("DF-e nacional")},
                        {"2", U("Fiscal fora do repositório")},
                        {"3", U("Não fiscal")}};
        TColunaGrade tipoChave{QStringLiteral("TIPO_CHAVE"), QStringLiteral("Tipo de chave"),
                               Tipo::Lista};
        tipoChave.Itens = {{"1", "NFS-e"}, {"2", "NF-e"}, {"3", "CT-e"}, {"9", "Outro"}};
        TColunaGrade municipio{QStringLiteral("MUNICIPIO_DOCUMENTO"),
                               U("Município emissor"),
                               Tipo::Catalogo,
                               false,
                               TCatalogoRPS::crMunicipios,
                               QStringLiteral("DESCRICAO")};
        AdicionarLinhaInteira(
            c,
            NovaGrade(
                c, TConjuntoRPS::DocumentosAjuste,
                {{QStringLiteral("CODIGO_AJUSTE"), QStringLiteral("Tipo de ajuste")},
                 origem,
                 {QStringLiteral("NUMERO_DOCUMENTO"), U("Número do documento")},
                 {QStringLiteral("VALOR_APLICADO"), QStringLiteral("Valor aplicado"), Tipo::Moeda},
                 {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("Total do documento"),
                  Tipo::Moeda},
                 {QStringLiteral("DESCRICAO_AJUSTE"), U("Descrição do ajuste")},
                 {QStringLiteral("EMISSAO"), U("Emissão"), Tipo::Data},
                 {QStringLiteral("COMPETENCIA"), U("Competência"), Tipo::Data},
                 tipoChave,
                 {QStringLiteral("DESCRICAO_CHAVE"), U("Descrição da chave")},
                 {QStringLiteral("CHAVE_DFE"), QStringLiteral("Chave do DF-e")},
                 municipio,
                 {QStringLiteral("DESCRICAO_DOCUMENTO"), U("Descrição do documento")},
                 {QStringLiteral("DOCUMENTO_FORNECEDOR"), QStringLiteral("CPF/CNPJ do fornecedor")},
                 {QStringLiteral("NIF_FORNECEDOR"), QStringLiteral("NIF do fornecedor")},
                 {QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("Nome do fornecedor")}}));
    }

    // 10. Tax reform.
    NovaPagina(kPgReforma, c);
    {
        auto* orientacao =
            new QLabel(U("A classificação é selecionável; CST, indicadores e valores são "
                         "preenchidos pela regra RTC e ficam registrados nesta nota."),
                       c);
        orientacao->setWordWrap(true);
        AdicionarLinhaInteira(c, orientacao);
        CampoCatalogo(c, QStringLiteral("NFSE_CCLASSTRIB"), U("Classificação RTC *"),
                      TCatalogoRPS::crClassificacoesRTC, QStringLiteral("CCLASSTRIB"),
                      QStringLiteral("DESCRICAO"));
        Campo(c, QStringLiteral("NFSE_CST_IBSCBS"), QStringLiteral("CST IBS/CBS"), Tipo::Texto,
              true);
        Campo(c, QStringLiteral("NFSE_CINDOP"), U("Indicador operação"), Tipo::Texto, true);
        CampoLista(c, QStringLiteral("NFSE_IND_FINAL"), QStringLiteral("Consumidor final"),
                   {{"0", U("0 - Não")}, {"1", "1 - Sim"}}, true);
        CampoLista(c, QStringLiteral("NFSE_IND_DEST"), U("Destinatário"),
                   {{"0", "0 - Tomador"}, {"1", "1 - Outro"}}, true);
        const std::pair<const char*, const char*> valores[] = {
            {"NFSE_VL_BC_IBSCBS", "Base IBS/CBS"},
            {"NFSE_ALIQ_IBSUF", "Aliq. IBS UF"},
            {"NFSE_ALIQ_IBSMUN", "Aliq. IBS Mun."},
            {"NFSE_ALIQ_CBS", "Aliq. CBS"},
            {"NFSE_P_RED_IBSUF", "Red. IBS UF"},
            {"NFSE_P_RED_IBSMUN", "Red. IBS Mun."},
            {"NFSE_P_RED_CBS", "Red. CBS"},
            {"NFSE_P_DIF_IBSUF", "Dif. IBS UF"},
            {"NFSE_P_DIF_IBSMUN", "Dif. IBS Mun."},
            {"NFSE_P_DIF_CBS", "Dif. CBS"},
            {"NFSE_VL_IBSUF", "Valor IBS UF"},
            {"NFSE_VL_IBSMUN", "Valor IBS Mun."},
            {"NFSE_VL_CBS", "Valor CBS"}};
        for (const auto& [coluna, rotulo] : valores)
            Campo(c, QLatin1String(coluna), QString::fromUtf8(rotulo), Tipo::Percentual4, true);
    }

    // 11. Review.
    NovaPagina(kPgRevisao, c);
    {
        auto* orientacao = new QLabel(
            U("Os totais são recalculados automaticamente conforme os dados da nota."), c);
        AdicionarLinhaInteira(c, orientacao);
        Campo(c, QStringLiteral("VLR_BSCALCULO"), U("Base de Cálculo:"), Tipo::Moeda, true);
        Campo(c, QStringLiteral("VLR_ALIQUOTA"), U("Alíquota:"), Tipo::Moeda, true);
        Campo(c, QStringLiteral("VLR_ISS"), QStringLiteral("Valor do ISS:"), Tipo::Moeda, true);
        Campo(c, QStringLiteral("VLR_ISS_RETIDO_FONTE"), QStringLiteral("ISS Retido na fonte:"),
              Tipo::Moeda, true);
        Campo(c, QStringLiteral("VLR_RETENCOES"), U("Total de retenções federais:"), Tipo::Moeda,
              true);
        Campo(c, QStringLiteral("VLR_LIQUIDO"), U("Valor Líquido:"), Tipo::Moeda, true);
    }
    for (QWidget* p : FOrdemPaginas)
        if (auto* r = qobject_cast<QScrollArea*>(p))
            if (auto* g = qobject_cast<QGridLayout*>(r->widget()->layout()))
                g->setRowStretch(g->rowCount(), 1);
    connect(pgRPS, &QTabWidget::currentChanged, this, [this](int i) { PaginaTrocada(i); });
    // The pages scroll down, never sideways: the tab is as wide as its widest page.
    int largura = 0;
    for (QWidget* p : FOrdemPaginas) {
        auto* r = static_cast<QScrollArea*>(p);
        r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        largura = qMax(largura, r->widget()->sizeHint().width());
    }
    pgRPS->setMinimumWidth(largura + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
}

QWidget* TfrmNFSeCadastroAba::Editor(const QString& Coluna) const {
    for (const TVinculo& v : FVinculos)
        if (v.Coluna == Coluna)
            return v.Editor;
    return nullptr;
}

QTableWidget* TfrmNFSeCadastroAba::Grade(TConjuntoRPS Conjunto) const {
    return FGrades.value(int(Conjunto)).Tabela;
}

QWidget* TfrmNFSeCadastroAba::Pagina(const QString& Titulo) const {
    return FPaginas.value(Titulo);
}

bool TfrmNFSeCadastroAba::PaginaVisivel(const QString& Titulo) const {
    QWidget* p = FPaginas.value(Titulo);
    return p && pgRPS->isTabVisible(pgRPS->indexOf(p));
}

void TfrmNFSeCadastroAba::MostrarPagina(const QString& Titulo) {
    if (QWidget* p = FPaginas.value(Titulo))
        pgRPS->setCurrentWidget(p);
}

void TfrmNFSeCadastroAba::PaginaVisivelDefinir(QWidget* Pagina_, bool Visivel) {
    pgRPS->setTabVisible(pgRPS->indexOf(Pagina_), Visivel);
}

bool TfrmNFSeCadastroAba::ColunaVisivel(TConjuntoRPS Conjunto, const QString& Titulo) const {
    const TGrade g = FGrades.value(int(Conjunto));
    for (int i = 0; i < g.Colunas.size(); ++i)
        if (g.Colunas[i].Titulo == Titulo)
            return !g.Tabela->isColumnHidden(i);
    return false;
}

void TfrmNFSeCadastroAba::Abrir(int Codigo, int Usuario, std::unique_ptr<TSessaoRPSFireDAC> Sessao,
                                bool Permitida_) {
    FCarregando = true;
    try {
        FSessao = std::move(Sessao);
        FSessao->Abrir(Codigo, Usuario,
                       platform::base::DateTimeToTDateTime(QDateTime::currentDateTime()),
                       FSessao->AliquotaISSConfigurada());
        CachedTable& m = FSessao->Mestre();
        FPermitida = Permitida_ && m.Value(0, QStringLiteral("ID_NFSE")).isNull();
        // The lookup lists, each read on its first use.
        for (TVinculo& v : FVinculos) {
            if (v.Tipo != TTipoCampo::Catalogo)
                continue;
            auto* combo = static_cast<QComboBox*>(v.Editor);
            MemoryTable& lista = FSessao->Catalogo(v.Catalogo);
            const int chave = lista.FieldIndex(v.Chave), exibicao = lista.FieldIndex(v.Exibicao);
            FExibindo = true;
            combo->clear();
            combo->addItem(QString(), QVariant());
            for (int p = 0; p < lista.RecordCount(); ++p)
                combo->addItem(lista.ValueAt(p, exibicao).toString(), lista.ValueAt(p, chave));
            FExibindo = false;
        }
        {
            MemoryTable& tomadores = FSessao->Catalogo(TCatalogoRPS::crTomadoresExterior);
            FExibindo = true;
            cbReutilizarTomador->clear();
            for (int p = 0; p < tomadores.RecordCount(); ++p) {
                const auto valor = [&](const char* c) {
                    return tomadores.ValueAt(p, tomadores.FieldIndex(QLatin1String(c))).toString();
                };
                cbReutilizarTomador->addItem(QStringLiteral("%1 | %2 | NFS-e %3")
                                                 .arg(valor("NFSE_TOM_EXT_NOME"),
                                                      valor("NFSE_TOM_EXT_NIF"), valor("ID_NFSE")),
                                             valor("ID_RPS").toInt());
            }
            cbReutilizarTomador->setCurrentIndex(-1);
            FExibindo = false;
        }
        // The customer selector over the session's customers list.
        MemoryTable& clientes = FSessao->Catalogo(TCatalogoRPS::crTomadores);
        DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                              m.Value(0, QStringLiteral("ID_CLIENTE")));
        fraCliente->DefinirCamposLista(QStringLiteral("CLI_IDCLIENTE"),
                                       QStringLiteral("CLI_RAZAOSOCIAL"));
        fraCliente->ConfigurarCatalogo(
            &DadosCliente, QStringLiteral("ID_CLIENTE"), &clientes,
            [this](QObject*) { FSessao->Catalogo(TCatalogoRPS::crTomadores, true); },
            [this](QObject*) {
                if (FExibindo || FCarregando || !FSessao)
                    return;
                const int cliente = fraCliente->CodigoAtual();
                FSessao->Mestre().SetValue(0, QStringLiteral("ID_CLIENTE"),
                                           cliente > 0 ? QVariant(cliente) : QVariant());
                CampoAlterado(QStringLiteral("ID_CLIENTE"));
            });
        FExibirDocumentosAjuste = false;
        FExibirDetalhesAjuste = false;
        FLinhaServico = -1;
        AplicarVisibilidadeServico();
        AplicarVisibilidadePaginas();
        AplicarColunasDocumentos();
        DefinirTitulo(t::kTitulo, Codigo > 0);
        lbCodigo->setText(Codigo > 0 ? QString::number(Codigo) : QString());
        if (FPermitida)
            FSessao->CarregarPadroesFiscaisEmpresa();
        for (int p = 0; p < pgRPS->count(); ++p)
            pgRPS->widget(p)->setEnabled(FPermitida);
        btConfirma->setEnabled(FPermitida);
        fraCliente->SetSomenteLeitura(!FPermitida);
        FCstFederal = m.Value(0, QStringLiteral("NFSE_CST_PISCOFINS")).toString().trimmed();
        ExibirMestre();
        ExibirGrades();
        AtualizarRemoverServico();
        AtualizarEstadoDestinatario();
        pgRPS->setCurrentIndex(0);
        FPaginaAnterior = pgRPS->currentWidget();
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
    if (FPermitida) {
        AplicarDebitosProprios();
        ExibirMestre();
    }
    AtualizarPreviaRTC();
    if (QWidget* emissao = Editor(QStringLiteral("DTHR_EMISSAO")))
        emissao->setFocus();
}

// Display.

void TfrmNFSeCadastroAba::ExibirEditor(const TVinculo& v) {
    const QVariant valor = FSessao->Mestre().Value(0, v.Coluna);
    switch (v.Tipo) {
        case TTipoCampo::Memo:
            static_cast<QPlainTextEdit*>(v.Editor)->setPlainText(valor.toString());
            break;
        case TTipoCampo::Catalogo:
        case TTipoCampo::Lista: {
            auto* c = static_cast<QComboBox*>(v.Editor);
            int i = -1;
            for (int p = 0; p < c->count() && i < 0; ++p) {
                const QVariant d = c->itemData(p);
                if (d.isNull()
                        ? valor.isNull() || valor.toString().trimmed().isEmpty()
                        : !valor.isNull() && d.toString().trimmed() == valor.toString().trimmed())
                    i = p;
            }
            c->setCurrentIndex(i);
            break;
        }
        default: {
            auto* e = static_cast<QLineEdit*>(v.Editor);
            QString texto;
            if (v.Tipo == TTipoCampo::Data) {
                const QDateTime d = valor.toDateTime();
                texto = d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
            } else if (v.Tipo == TTipoCampo::Moeda) {
                texto = FormatarMoeda(valor, 2);
            } else if (v.Tipo == TTipoCampo::Percentual4) {
                texto = FormatarMoeda(valor, 4);
            } else {
                texto = valor.toString();
            }
            // A field being typed in keeps the user's text (an amount recalculates as it is typed).
            if (!(e->hasFocus() && e->isModified()))
                e->setText(texto);
            break;
        }
    }
}

void TfrmNFSeCadastroAba::ExibirMestre() {
    if (!FSessao || FSessao->Mestre().RowCount() == 0)
        return;
    FExibindo = true;
    for (const TVinculo& v : FVinculos)
        ExibirEditor(v);
    const CachedTable& m = FSessao->Mestre();
    chkTomadorDestinatario->setChecked(
        m.Value(0, QStringLiteral("NFSE_IND_DEST")).toString().trimmed() == QLatin1String("0"));
    chkExportacao->setChecked(
        m.Value(0, QStringLiteral("NFSE_COMEX_EXPORTACAO")).toString().trimmed() ==
        QLatin1String("S"));
    const int retencao = m.Value(0, QStringLiteral("RETISSQN_ORIGEM")).toInt();
    if (QAbstractButton* b = rgRetencao->button(retencao == 1 ? 1 : 0))
        b->setChecked(true);
    // The own debits are computed (read-only) for CST 01 and 02.
    const bool calculados =
        DebitosPropriosCalculados(m.Value(0, QStringLiteral("NFSE_CST_PISCOFINS")).toString());
    for (const char* c : {"NFSE_PIS_PROPRIO", "NFSE_COFINS_PROPRIO"})
        if (auto* e = qobject_cast<QLineEdit*>(Editor(QLatin1String(c))))
            e->setReadOnly(calculados);
    FExibindo = false;
    ExibirCliente();
}

void TfrmNFSeCadastroAba::ExibirCliente() {
    FExibindo = true;
    DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                          FSessao->Mestre().Value(0, QStringLiteral("ID_CLIENTE")));
    fraCliente->AtualizarExibicao();
    FExibindo = false;
}

void TfrmNFSeCadastroAba::ExibirGrade(TConjuntoRPS Conjunto) {
    TGrade& g = FGrades[int(Conjunto)];
    const CachedTable& t = FSessao->Conjunto(Conjunto);
    FExibindo = true;
    const int atual = g.Tabela->currentRow();
    g.Tabela->setRowCount(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r) {
        for (int c = 0; c < g.Colunas.size(); ++c) {
            const TColunaGrade& col = g.Colunas[c];
            const QVariant valor = t.Value(r, col.Campo);
            if (col.Tipo == TTipoCampo::Catalogo || col.Tipo == TTipoCampo::Lista) {
                auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(r, c));
                if (!combo) {
                    combo = new QComboBox(g.Tabela);
                    combo->addItem(QString(), QVariant());
                    if (col.Tipo == TTipoCampo::Lista) {
                        for (const auto& [v, texto] : col.Itens)
                            combo->addItem(texto, v);
                    } else {
                        MemoryTable& lista = FSessao->Catalogo(col.Catalogo);
                        const int chave = 0, exibicao = lista.FieldIndex(col.Exibicao);
                        for (int p = 0; p < lista.RecordCount(); ++p)
                            combo->addItem(lista.ValueAt(p, exibicao).toString(),
                                           lista.ValueAt(p, chave));
                    }
                    g.Tabela->setCellWidget(r, c, combo);
                    const int chave = int(Conjunto);
                    connect(combo, &QComboBox::currentIndexChanged, this, [this, chave, combo, c] {
                        if (FExibindo || FCarregando)
                            return;
                        TGrade& gr = FGrades[chave];
                        for (int l = 0; l < gr.Tabela->rowCount(); ++l)
                            if (gr.Tabela->cellWidget(l, c) == combo) {
                                gr.Tabela->setCurrentCell(l, c);
                                GravarCelula(gr, l, c);
                            }
                    });
                }
                int i = 0;
                for (int p = 1; p < combo->count(); ++p)
                    if (!valor.isNull() &&
                        combo->itemData(p).toString().trimmed() == valor.toString().trimmed())
                        i = p;
                combo->setCurrentIndex(i);
                combo->setEnabled(!col.SomenteLeitura);
                continue;
            }
            QString texto;
            if (col.Tipo == TTipoCampo::Moeda)
                texto = FormatarMoeda(valor, 2);
            else if (col.Tipo == TTipoCampo::Data)
                texto = valor.toDateTime().isValid()
                            ? valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                            : QString();
            else
                texto = valor.toString();
            auto* item = new QTableWidgetItem(texto);
            if (col.SomenteLeitura)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g.Tabela->setItem(r, c, item);
        }
    }
    if (t.RowCount() > 0)
        g.Tabela->setCurrentCell(qBound(0, atual, t.RowCount() - 1),
                                 qMax(0, g.Tabela->currentColumn()));
    FExibindo = false;
    if (Conjunto == TConjuntoRPS::Itens) {
        Currency soma;
        for (int r = 0; r < t.RowCount(); ++r)
            soma = soma + MoedaDe(t.Value(r, QStringLiteral("VALOR_SERVICO"))).value_or(Currency());
        lbTotalServicos->setText(soma.ToString(2));
    }
}

void TfrmNFSeCadastroAba::ExibirGrades() {
    for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it)
        ExibirGrade(it->Conjunto);
}

// Writing the editors.

void TfrmNFSeCadastroAba::GravarEditor(const TVinculo& v) {
    if (!FSessao || v.SomenteLeitura || !Editavel())
        return;
    QVariant valor;
    switch (v.Tipo) {
        case TTipoCampo::Memo:
            valor = static_cast<QPlainTextEdit*>(v.Editor)->toPlainText();
            break;
        case TTipoCampo::Catalogo:
        case TTipoCampo::Lista: {
            auto* c = static_cast<QComboBox*>(v.Editor);
            valor = c->currentIndex() >= 0 ? c->currentData() : QVariant();
            if (v.Tipo == TTipoCampo::Lista && valor.toString().isEmpty())
                valor = QVariant();
            break;
        }
        default: {
            const QString texto = static_cast<QLineEdit*>(v.Editor)->text();
            if (v.Tipo == TTipoCampo::Data) {
                const QDate d = LerData(texto);
                valor = d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant();
            } else if (v.Tipo == TTipoCampo::Moeda || v.Tipo == TTipoCampo::Percentual4) {
                valor = LerMoeda(texto);
            } else if (v.Tipo == TTipoCampo::Inteiro) {
                bool ok = false;
                const int n = texto.trimmed().toInt(&ok);
                valor = ok ? QVariant(n) : QVariant();
            } else {
                valor = texto.isEmpty() ? QVariant() : QVariant(texto);
            }
            break;
        }
    }
    try {
        FSessao->Mestre().SetValue(0, v.Coluna, valor);
    } catch (const platform::db::DbError& e) {
        AvisarValidacao(e.Mensagem());
        ExibirEditor(v);
        return;
    }
    CampoAlterado(v.Coluna);
}

void TfrmNFSeCadastroAba::Digitar(const QString& Coluna, const QVariant& Valor) {
    for (const TVinculo& v : FVinculos) {
        if (v.Coluna != Coluna)
            continue;
        if (v.Tipo == TTipoCampo::Catalogo || v.Tipo == TTipoCampo::Lista) {
            auto* c = static_cast<QComboBox*>(v.Editor);
            int i = -1;
            for (int p = 0; p < c->count(); ++p)
                if (c->itemData(p).toString() == Valor.toString())
                    i = p;
            c->setCurrentIndex(i);
        } else if (v.Tipo == TTipoCampo::Memo) {
            static_cast<QPlainTextEdit*>(v.Editor)->setPlainText(Valor.toString());
        } else {
            auto* e = static_cast<QLineEdit*>(v.Editor);
            e->setText(Valor.toString());
            emit e->editingFinished();
        }
        return;
    }
}

void TfrmNFSeCadastroAba::DigitarCelula(TConjuntoRPS Conjunto, int Linha, const QString& Coluna,
                                        const QVariant& Valor) {
    TGrade& g = FGrades[int(Conjunto)];
    for (int c = 0; c < g.Colunas.size(); ++c) {
        if (g.Colunas[c].Campo != Coluna)
            continue;
        g.Tabela->setCurrentCell(Linha, c);
        if (auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(Linha, c))) {
            int i = 0;
            for (int p = 1; p < combo->count(); ++p)
                if (combo->itemData(p).toString() == Valor.toString())
                    i = p;
            combo->setCurrentIndex(i);
        } else if (QTableWidgetItem* item = g.Tabela->item(Linha, c)) {
            item->setText(Valor.toString());
        }
        return;
    }
}

void TfrmNFSeCadastroAba::GravarCelula(TGrade& g, int Linha, int Coluna) {
    if (!FSessao || !Editavel() || Linha < 0 || Coluna < 0 || Coluna >= g.Colunas.size())
        return;
    const TColunaGrade& col = g.Colunas[Coluna];
    CachedTable& t = FSessao->Conjunto(g.Conjunto);
    if (Linha >= t.RowCount() || col.SomenteLeitura)
        return;
    QVariant valor;
    if (auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(Linha, Coluna))) {
        valor = combo->currentIndex() > 0 ? combo->currentData() : QVariant();
    } else if (QTableWidgetItem* item = g.Tabela->item(Linha, Coluna)) {
        const QString texto = item->text();
        if (col.Tipo == TTipoCampo::Moeda) {
            valor = LerMoeda(texto);
        } else if (col.Tipo == TTipoCampo::Inteiro) {
            bool ok = false;
            const int n = texto.trimmed().toInt(&ok);
            valor = ok ? QVariant(n) : QVariant();
        } else if (col.Tipo == TTipoCampo::Data) {
            const QDate d = LerData(texto);
            valor = d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant();
        } else {
            valor = texto.isEmpty() ? QVariant() : QVariant(texto);
        }
    }
    try {
        if (g.Conjunto == TConjuntoRPS::Itens && col.Campo == QLatin1String("ID_PRODUTO")) {
            // A chosen service brings its price, replacing a typed value.
            FAtualizandoServico = true;
            EscolherServicoRPS(*FSessao, Linha, valor.toInt());
            FAtualizandoServico = false;
        } else {
            t.SetValue(Linha, col.Campo, valor);
        }
    } catch (const platform::db::DbError& e) {
        FAtualizandoServico = false;
        AvisarValidacao(e.Mensagem());
    }
    ExibirGrade(g.Conjunto);
    if (g.Conjunto == TConjuntoRPS::Itens) {
        LinhaServicoAlterada(Linha, col.Campo);
    } else if (g.Conjunto == TConjuntoRPS::DocumentosAjuste) {
        AplicarColunasDocumentos();
        AplicarVisibilidadePaginas();
    }
}

// The rules as the user types.

void TfrmNFSeCadastroAba::CampoAlterado(const QString& Coluna) {
    if (FCarregando || !FSessao)
        return;
    if (Coluna == QLatin1String("NFSE_COD_TRIB_NACIONAL"))
        AplicarVisibilidadeServico();
    if (Coluna.startsWith(QLatin1String("NFSE_COMEX_")) ||
        Coluna.startsWith(QLatin1String("NFSE_TOM_EXT_")))
        AplicarVisibilidadePaginas();
    if (Coluna == QLatin1String("DEST_COD_MUNICIPIO"))
        PreencherMunicipioDestinatarioRPS(
            *FSessao, FSessao->Mestre().Value(0, QStringLiteral("DEST_COD_MUNICIPIO")).toInt());
    if (Coluna.startsWith(QLatin1String("DEST_")))
        AtualizarPreviaRTC();
    if (Coluna == QLatin1String("NFSE_IND_DEST")) {
        AtualizarEstadoDestinatario();
        AtualizarPreviaRTC();
    }
    if (kCamposTotais.contains(Coluna)) {
        CalcularTotais();
        AtualizarPreviaRTC();
    }
    if (kCamposDebitos.contains(Coluna) && !FAtualizandoValoresFederais) {
        AplicarDebitosProprios();
        AtualizarPreviaRTC();
    }
    ExibirMestre();
}

void TfrmNFSeCadastroAba::AplicarDebitosProprios() {
    if (FAtualizandoValoresFederais || !FSessao)
        return;
    FAtualizandoValoresFederais = true;
    try {
        FCstFederal = nfse::AplicarDebitosProprios(*FSessao, FCstFederal);
    } catch (...) {
        FAtualizandoValoresFederais = false;
        throw;
    }
    FAtualizandoValoresFederais = false;
}

void TfrmNFSeCadastroAba::CalcularTotais() {
    if (FCarregando || FCalculando || !Editavel() || FLinhaServico >= 0)
        return;
    FCalculando = true;
    try {
        RecalcularTotaisRPS(*FSessao);
    } catch (...) {
        FCalculando = false;
        throw;
    }
    FCalculando = false;
}

void TfrmNFSeCadastroAba::AtualizarPreviaRTC() {
    if (FCarregando || FAtualizandoPreviaRTC || FAtualizandoServico || !FSessao)
        return;
    FAtualizandoPreviaRTC = true;
    const QString texto = PreviaRTC(*FSessao, FLinhaServico >= 0);
    FAtualizandoPreviaRTC = false;
    lbPreviaRTC->setText(texto);
    ExibirMestre();
}

void TfrmNFSeCadastroAba::AplicarVisibilidadeServico() {
    const TVisibilidadeServicoRPS v = VisibilidadeServicoRPS(
        FSessao->Mestre().Value(0, QStringLiteral("NFSE_COD_TRIB_NACIONAL")).toString());
    QTableWidget* itens = Grade(TConjuntoRPS::Itens);
    for (int c : {3, 4, 5})
        itens->setColumnHidden(c, !v.ColunasBemLocado);
    PaginaVisivelDefinir(Pagina(kPgEvento), v.PaginaEvento);
    PaginaVisivelDefinir(Pagina(kPgCondominio), v.PaginaCondominio);
    PaginaVisivelDefinir(Pagina(kPgImoveis), v.PaginaImoveis);
    for (QWidget* w : ControlesImobiliarios)
        if (w)
            w->setVisible(v.ControlesImobiliarios);
}

void TfrmNFSeCadastroAba::AplicarVisibilidadePaginas() {
    const TVisibilidadePaginasRPS v = VisibilidadePaginasRPS(*FSessao, FExibirDocumentosAjuste);
    PaginaVisivelDefinir(Pagina(kPgTomadorExterior), v.TomadorExterior);
    PaginaVisivelDefinir(Pagina(kPgComercioExterior), v.ComercioExterior);
    PaginaVisivelDefinir(Pagina(kPgDocumentos), v.DocumentosAjuste);
}

void TfrmNFSeCadastroAba::AplicarColunasDocumentos() {
    if (!FSessao)
        return;
    const TGrade& g = FGrades[int(TConjuntoRPS::DocumentosAjuste)];
    const CachedTable& t = FSessao->Conjunto(TConjuntoRPS::DocumentosAjuste);
    const int linha = g.Tabela->currentRow();
    const int origem =
        linha >= 0 && linha < t.RowCount() ? t.Value(linha, QStringLiteral("ORIGEM")).toInt() : 0;
    const QStringList visiveis = ColunasDocumentosAjusteVisiveis(FExibirDetalhesAjuste, origem);
    for (int c = 0; c < g.Colunas.size(); ++c)
        g.Tabela->setColumnHidden(c, !visiveis.contains(g.Colunas[c].Titulo));
    btDetalhesDocumento->setText(TextoBotaoDetalhesAjuste(FExibirDetalhesAjuste));
}

void TfrmNFSeCadastroAba::AtualizarRemoverServico() {
    btRemoverServico->setEnabled(FPermitida &&
                                 FSessao->Conjunto(TConjuntoRPS::Itens).RowCount() > 0);
}

void TfrmNFSeCadastroAba::AtualizarEstadoDestinatario() {
    grpDestinatario->setEnabled(IndicadorDestinatarioRTC() != QLatin1String("0"));
}

QString TfrmNFSeCadastroAba::IndicadorDestinatarioRTC() const {
    return FSessao ? nfse::IndicadorDestinatarioRTC(*FSessao) : QStringLiteral("0");
}

// The service lines.

void TfrmNFSeCadastroAba::LinhaServicoAlterada(int Linha, const QString& Coluna) {
    Q_UNUSED(Coluna);
    // A line typed outside "Incluir serviço" (a change of a posted line) is posted at once.
    if (FLinhaServico != Linha)
        ConcluirLinhaServico(Linha);
    AtualizarRemoverServico();
    if (FLinhaServico < 0)
        AtualizarPreviaRTC();
    else
        lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
}

void TfrmNFSeCadastroAba::ConcluirLinhaServico(int Linha) {
    FLinhaServico = -1;
    AposGravarLinhaRPS(*FSessao, Linha);
    CalcularTotais();
    AtualizarPreviaRTC();
    ExibirMestre();
}

int TfrmNFSeCadastroAba::LinhaAtual(TConjuntoRPS Conjunto) const {
    const int r = Grade(Conjunto)->currentRow();
    return r >= 0 && r < FSessao->Conjunto(Conjunto).RowCount() ? r : -1;
}

void TfrmNFSeCadastroAba::ExecutarComando(const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (const platform::db::DbError& e) {
        AvisarValidacao(e.Mensagem());
    }
}

void TfrmNFSeCadastroAba::IncluirServicoClick() {
    if (!Editavel())
        return;
    if (FLinhaServico >= 0) {
        const QString falta = ConferirLinhaParaNovaRPS(*FSessao, FLinhaServico);
        if (!falta.isEmpty())
            throw platform::db::DbError(falta);
        ConcluirLinhaServico(FLinhaServico);
    }
    const int linha = FSessao->NovaLinha(TConjuntoRPS::Itens);
    FLinhaServico = linha;
    ExibirGrade(TConjuntoRPS::Itens);
    AtualizarRemoverServico();
    lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
    QTableWidget* g = Grade(TConjuntoRPS::Itens);
    g->setCurrentCell(linha, 1);
    if (QWidget* combo = g->cellWidget(linha, 1))
        combo->setFocus();
}

void TfrmNFSeCadastroAba::RemoverServicoClick() {
    const int linha = LinhaAtual(TConjuntoRPS::Itens);
    if (!Editavel() || linha < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(t::kTituloExclusaoServico,
                                                   t::kConfirmaExclusaoServico,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSessao->ExcluirLinha(TConjuntoRPS::Itens, linha);
    if (FLinhaServico == linha)
        FLinhaServico = -1;
    else if (FLinhaServico > linha)
        --FLinhaServico;
    ExibirGrade(TConjuntoRPS::Itens);
    AtualizarRemoverServico();
    CalcularTotais();
    AtualizarPreviaRTC();
}

void TfrmNFSeCadastroAba::PaginaTrocada(int Indice) {
    if (!pgRPS)
        return;
    QWidget* anterior = FPaginaAnterior;
    FPaginaAnterior = pgRPS->widget(Indice);
    if (FCarregando || !FSessao)
        return;
    // Leaving the documents page hides it again unless the RPS has documents.
    if (anterior == Pagina(kPgDocumentos) && FPaginaAnterior != anterior &&
        FExibirDocumentosAjuste) {
        FExibirDocumentosAjuste = false;
        AplicarVisibilidadePaginas();
    }
    const QString titulo = FTitulosPaginas.value(int(FOrdemPaginas.indexOf(FPaginaAnterior)));
    if (titulo != kPgValores && titulo != kPgReforma && titulo != kPgRevisao)
        return;
    if (!Editavel()) {
        AtualizarPreviaRTC();
        return;
    }
    switch (TrocaPaginaRPS(*FSessao, FLinhaServico)) {
        case TTrocaPaginaRPS::tpGravar:
            ConcluirLinhaServico(FLinhaServico);
            return;
        case TTrocaPaginaRPS::tpDescartar:
            FSessao->ExcluirLinha(TConjuntoRPS::Itens, FLinhaServico);
            FLinhaServico = -1;
            ExibirGrade(TConjuntoRPS::Itens);
            AtualizarRemoverServico();
            AtualizarPreviaRTC();
            return;
        case TTrocaPaginaRPS::tpManter:
            lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
            return;
        case TTrocaPaginaRPS::tpSemLinha:
            CalcularTotais();
            AtualizarPreviaRTC();
            return;
    }
}

// The other commands.

void TfrmNFSeCadastroAba::DocumentosAjusteClick() {
    if (!Editavel())
        return;
    FExibirDocumentosAjuste = true;
    AplicarVisibilidadePaginas();
    MostrarPagina(kPgDocumentos);
}

void TfrmNFSeCadastroAba::IncluirDocumentoClick() {
    if (!Editavel())
        return;
    const int linha = FSessao->NovaLinha(TConjuntoRPS::DocumentosAjuste);
    FExibirDetalhesAjuste = true;
    ExibirGrade(TConjuntoRPS::DocumentosAjuste);
    QTableWidget* g = Grade(TConjuntoRPS::DocumentosAjuste);
    g->setCurrentCell(linha, 0);
    AplicarColunasDocumentos();
    AplicarVisibilidadePaginas();
    if (QTableWidgetItem* item = g->item(linha, 0))
        g->editItem(item);
}

void TfrmNFSeCadastroAba::ExcluirDocumentoClick() {
    const int linha = LinhaAtual(TConjuntoRPS::DocumentosAjuste);
    if (!Editavel() || linha < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(t::kTituloNFSe, t::kExcluirDocumento,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSessao->ExcluirLinha(TConjuntoRPS::DocumentosAjuste, linha);
    ExibirGrade(TConjuntoRPS::DocumentosAjuste);
    AplicarColunasDocumentos();
    AplicarVisibilidadePaginas();
}

void TfrmNFSeCadastroAba::DetalhesDocumentoClick() {
    if (!Editavel())
        return;
    FExibirDetalhesAjuste = !FExibirDetalhesAjuste;
    AplicarColunasDocumentos();
}

void TfrmNFSeCadastroAba::IncluirUnidadeClick() {
    if (!Editavel())
        return;
    const int linha = FSessao->NovaLinha(TConjuntoRPS::UnidadesImobiliarias);
    ExibirGrade(TConjuntoRPS::UnidadesImobiliarias);
    QTableWidget* g = Grade(TConjuntoRPS::UnidadesImobiliarias);
    g->setCurrentCell(linha, 2);
    if (QTableWidgetItem* item = g->item(linha, 2))
        g->editItem(item);
}

void TfrmNFSeCadastroAba::ExcluirUnidadeClick() {
    const int linha = LinhaAtual(TConjuntoRPS::UnidadesImobiliarias);
    if (!Editavel() || linha < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(t::kTituloNFSe, t::kExcluirUnidade,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSessao->ExcluirLinha(TConjuntoRPS::UnidadesImobiliarias, linha);
    ExibirGrade(TConjuntoRPS::UnidadesImobiliarias);
}

void TfrmNFSeCadastroAba::IncluirAjusteClick() {
    if (!Editavel())
        return;
    const int unidade = LinhaAtual(TConjuntoRPS::UnidadesImobiliarias);
    if (unidade < 0)
        throw platform::db::DbError(msg::kSelecioneUnidade);
    const int numero = FSessao->Conjunto(TConjuntoRPS::UnidadesImobiliarias)
                           .Value(unidade, QStringLiteral("ID_UNIDADE"))
                           .toInt();
    const int linha = FSessao->NovaLinha(TConjuntoRPS::AjustesImobiliarios, numero);
    ExibirGrade(TConjuntoRPS::AjustesImobiliarios);
    QTableWidget* g = Grade(TConjuntoRPS::AjustesImobiliarios);
    g->setCurrentCell(linha, 1);
    if (QTableWidgetItem* item = g->item(linha, 1))
        g->editItem(item);
}

void TfrmNFSeCadastroAba::ExcluirAjusteClick() {
    const int linha = LinhaAtual(TConjuntoRPS::AjustesImobiliarios);
    if (!Editavel() || linha < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(t::kTituloNFSe, t::kExcluirAjuste,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FSessao->ExcluirLinha(TConjuntoRPS::AjustesImobiliarios, linha);
    ExibirGrade(TConjuntoRPS::AjustesImobiliarios);
}

void TfrmNFSeCadastroAba::IncluirLinhaCondominio(TConjuntoRPS Conjunto) {
    if (!Editavel())
        return;
    int vinculo = 0;
    if (Conjunto == TConjuntoRPS::DetalhesCondominio) {
        // A detail belongs to the charge selected when it is added.
        const int cobranca = LinhaAtual(TConjuntoRPS::CobrancasCondominio);
        if (cobranca < 0)
            return;
        vinculo = FSessao->Conjunto(TConjuntoRPS::CobrancasCondominio)
                      .Value(cobranca, QStringLiteral("ID_COBRANCA"))
                      .toInt();
    }
    const int linha = FSessao->NovaLinha(Conjunto, vinculo);
    ExibirGrade(Conjunto);
    Grade(Conjunto)->setCurrentCell(linha, 0);
}

void TfrmNFSeCadastroAba::ExcluirLinhaCondominio(TConjuntoRPS Conjunto) {
    const int linha = LinhaAtual(Conjunto);
    if (!Editavel() || linha < 0)
        return;
    FSessao->ExcluirLinha(Conjunto, linha);
    ExibirGrade(Conjunto);
}

void TfrmNFSeCadastroAba::ReutilizarTomadorClick(int RPSAnterior) {
    if (!Editavel())
        return;
    ReutilizarTomadorExteriorRPS(*FSessao, RPSAnterior);
    AplicarVisibilidadePaginas();
    ExibirMestre();
    AtualizarPreviaRTC();
}

void TfrmNFSeCadastroAba::AtualizarAoAtivarAba() {
    try {
        fraCliente->AtualizarLista();
        FSessao->Catalogo(TCatalogoRPS::crTomadores, true);
        fraCliente->ConfigurarCatalogo(
            &DadosCliente, QStringLiteral("ID_CLIENTE"),
            &FSessao->Catalogo(TCatalogoRPS::crTomadores),
            [this](QObject*) { FSessao->Catalogo(TCatalogoRPS::crTomadores, true); },
            [this](QObject*) {
                if (FExibindo || FCarregando || !FSessao)
                    return;
                const int cliente = fraCliente->CodigoAtual();
                FSessao->Mestre().SetValue(0, QStringLiteral("ID_CLIENTE"),
                                           cliente > 0 ? QVariant(cliente) : QVariant());
                CampoAlterado(QStringLiteral("ID_CLIENTE"));
            });
        ExibirCliente();
    } catch (const std::exception& e) {
        ExibirMensagem(t::kFalhaClientes + platform::db::ErrorText(e));
    }
}

// The save.

void TfrmNFSeCadastroAba::ConcluirEdicoes() {
    // The line being typed is posted as it stands (the save's checks judge it).
    if (FLinhaServico >= 0)
        ConcluirLinhaServico(FLinhaServico);
    ConcluirCampoEmDigitacao();
}

void TfrmNFSeCadastroAba::Salvar() {
    if (!FPermitida || FIndeterminada || !FSessao)
        return;
    TResultadoGravacaoRPS r;
    try {
        ConcluirEdicoes();
        r = GravarRPS(*FSessao, FPermitida, !FIndeterminada);
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    ExibirMestre();
    switch (r.Estado) {
        case TEstadoGravacaoRPS::rpsRejeitado:
            AvisarValidacao(r.Mensagem);
            return;
        case TEstadoGravacaoRPS::rpsConfirmado:
            FRetorno = r.Codigo;
            FResultadoOK = true;
            if (!r.Mensagem.trimmed().isEmpty())
                TMensagemControl::ShowAviso(t::kTituloNFSe, r.Mensagem);
            return;
        case TEstadoGravacaoRPS::rpsIndeterminado:
            FIndeterminada = true;
            btConfirma->setEnabled(false);
            pnCorpo->setEnabled(false);
            ExibirMensagem(r.Mensagem);
            TMensagemControl::ShowAviso(t::kTituloNFSe, r.Mensagem);
            return;
    }
}

}  // namespace nfse
