#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "platform/net/cep_service.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registrations {

using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;

namespace {

const QStringList kColunasTelefone{QStringLiteral("FORF_FONE"), QStringLiteral("FORF_TIPO"),
                                   QStringLiteral("FORF_RAMAL"), QStringLiteral("FORF_CONTATO")};
// The document's masks: digits for a CPF; a CNPJ may carry letters in its first twelve places.
const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");
const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");

QGridLayout* Grade(QWidget* Pai) {
    auto* g = qobject_cast<QGridLayout*>(Pai->layout());
    return g ? g : new QGridLayout(Pai);
}

QPushButton* Botao(QWidget* Pai, const QString& Texto, const QString& Dica, const char* Nome) {
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    b->setAutoDefault(false);
    b->setToolTip(Dica.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(Dica.section(QLatin1Char('|'), 1));
    return b;
}

// Executes a button's handler: a failure is shown, never thrown through Qt.
void Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

QString TextoOuVazio(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

QVariant TextoOuNulo(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

TfrmFornecedorCadastro::TfrmFornecedorCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmFornecedorCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Fornecedor"));
    lbDescTela->setText(QStringLiteral("Cadastro de Fornecedor"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->setContentsMargins(0, 0, 0, 0);
    pgFornecedor = new QTabWidget(tbsDados);
    pgFornecedor->setObjectName(QStringLiteral("pgFornecedor"));
    raiz->addWidget(pgFornecedor);

    // "&1 Informações de cadastro".
    auto* cadastro = new QWidget(pgFornecedor);
    auto* layCadastro = new QVBoxLayout(cadastro);
    auto* dados = new QGroupBox(QStringLiteral("Dados do fornecedor"), cadastro);
    layCadastro->addWidget(dados);
    edtRazaoSocial = Texto(dados, QStringLiteral("FOR_RAZAOSOCIAL"),
                           QString::fromUtf8("Razão Social *"), 0, 0, TTipo::Maiusculo, 3);
    chkPessoaJuridica =
        Caixa(dados, QStringLiteral("FOR_TPPESSOA"), QString::fromUtf8("Pessoa Jurídica"),
              QStringLiteral("J"), QStringLiteral("F"));
    Grade(dados)->addWidget(chkPessoaJuridica, 1, 4);
    Texto(dados, QStringLiteral("FOR_NOMEFANTASIA"), QStringLiteral("Nome Fantasia"), 2, 0,
          TTipo::Maiusculo, 3);
    Texto(dados, QStringLiteral("FOR_EMAIL"), QStringLiteral("E-mail"), 4, 0, TTipo::Minusculo);
    btnEnviarEmail =
        Botao(dados, QStringLiteral("E-mail"),
              QString::fromUtf8("Enviar e-mail|Abre uma mensagem para o endereço informado."),
              "btnEnviarEmail");
    Grade(dados)->addWidget(btnEnviarEmail, 5, 1);
    Texto(dados, QStringLiteral("FOR_WEBSITE"), QStringLiteral("Website"), 4, 2, TTipo::Minusculo);
    btnAbrirSite =
        Botao(dados, QStringLiteral("Site"),
              QStringLiteral("Abrir site|Abre o site do fornecedor no navegador."), "btnAbrirSite");
    Grade(dados)->addWidget(btnAbrirSite, 5, 3);
    Texto(dados, QStringLiteral("FOR_CONTATO"), QStringLiteral("Contato"), 4, 4);

    auto* documentos = new QGroupBox(QStringLiteral("Documentos"), cadastro);
    layCadastro->addWidget(documentos);
    edtCNPJCPF = Texto(documentos, QStringLiteral("FOR_CNPJCPF"), QStringLiteral("CNPJ / CPF"), 0,
                       0, TTipo::Documento);
    edtInscricao = Texto(documentos, QStringLiteral("FOR_INSCESTRG"),
                         QStringLiteral("Insc.Estadual / RG"), 0, 1);
    for (QLineEdit* e : {edtCNPJCPF, edtInscricao})
        e->setAlignment(Qt::AlignCenter);
    Grade(documentos)
        ->addWidget(Caixa(documentos, QStringLiteral("FOR_MEEPP"), QStringLiteral("ME / EPP"),
                          QStringLiteral("S"), QStringLiteral("N")),
                    1, 2);

    auto* endereco = new QGroupBox(QString::fromUtf8("Endereço"), cadastro);
    layCadastro->addWidget(endereco);
    edtCEP = Texto(endereco, QStringLiteral("FOR_ENDCEP"), QStringLiteral("CEP"), 0, 0);
    edtCEP->setMaxLength(10);
    connect(edtCEP, &QLineEdit::editingFinished, this, [this] { NormalizarCEP(); });
    btnConsultarCep = Botao(
        endereco, QStringLiteral("Consultar CEP"),
        QString::fromUtf8("Consultar CEP|Consulta o endereço correspondente ao CEP informado."),
        "btnConsultarCep");
    btnBuscarLogradouro =
        Botao(endereco, QStringLiteral("Buscar logradouro"),
              QString::fromUtf8("Buscar logradouro|Abre a pesquisa de endereço por logradouro."),
              "btnBuscarLogradouro");
    auto* botoesCEP = new QHBoxLayout;
    botoesCEP->addWidget(btnConsultarCep);
    botoesCEP->addWidget(btnBuscarLogradouro);
    Grade(endereco)->addLayout(botoesCEP, 1, 1);
    cbUF = Lista(endereco, QStringLiteral("FOR_ENDUF"), QStringLiteral("UF"), 0, 2);
    Texto(endereco, QString::fromUtf8("FOR_ENDERECO"), QString::fromUtf8("Endereço"), 2, 0,
          TTipo::Maiusculo, 2);
    Texto(endereco, QStringLiteral("FOR_ENDNUMERO"), QString::fromUtf8("Número"), 2, 2);
    Texto(endereco, QStringLiteral("FOR_ENDCOMPLEMENTO"), QStringLiteral("Complemento"), 4, 0);
    Texto(endereco, QStringLiteral("FOR_ENDBAIRRO"), QStringLiteral("Bairro"), 4, 1);
    cbCidade = Lista(endereco, QStringLiteral("FOR_ENDCIDADE"), QStringLiteral("Cidade"), 4, 2);
    layCadastro->addStretch(1);
    pgFornecedor->addTab(cadastro, QString::fromUtf8("&1 Informações de cadastro"));

    // "&2 Informações de contato".
    auto* contato = new QWidget(pgFornecedor);
    auto* layContato = new QVBoxLayout(contato);
    grdTelefones = new QTableWidget(0, 4, contato);
    grdTelefones->setObjectName(QStringLiteral("grdTelefones"));
    grdTelefones->setHorizontalHeaderLabels({QStringLiteral("Telefone"), QStringLiteral("Tipo"),
                                             QStringLiteral("Ramal"), QStringLiteral("Contato")});
    grdTelefones->horizontalHeader()->setStretchLastSection(true);
    grdTelefones->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTelefones->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTelefones->installEventFilter(this);
    layContato->addWidget(grdTelefones, 1);
    layContato->addWidget(new QLabel(
        QStringLiteral("Clique no grid e pressione seta abaixo para inserir um novo telefone"),
        contato));
    btnExcluirTelefone = new QPushButton(QStringLiteral("Excluir telefone"), contato);
    btnExcluirTelefone->setObjectName(QStringLiteral("btnExcluirTelefone"));
    btnExcluirTelefone->setAutoDefault(false);
    layContato->addWidget(btnExcluirTelefone, 0, Qt::AlignLeft);
    pgFornecedor->addTab(contato, QString::fromUtf8("&2 Informações de contato"));
    connect(grdTelefones, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { GravarTelefone(linha, coluna); });

    // "Observações".
    auto* observacoes = new QWidget(pgFornecedor);
    auto* memo = new QPlainTextEdit(observacoes);
    memo->setObjectName(QStringLiteral("edtObservacoes"));
    (new QVBoxLayout(observacoes))->addWidget(memo);
    FEditores.insert(QStringLiteral("FOR_OBSERVACOES"), memo);
    FTipos.insert(QStringLiteral("FOR_OBSERVACOES"), TTipo::Memo);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
        Gravar(QStringLiteral("FOR_OBSERVACOES"), TextoOuNulo(memo->toPlainText()));
    });
    pgFornecedor->addTab(observacoes, QString::fromUtf8("Observações"));

    // "&3 Parâmetros".
    auto* parametros = new QWidget(pgFornecedor);
    auto* layParametros = new QGridLayout(parametros);
    layParametros->addWidget(
        Opcoes(parametros, QStringLiteral("FOR_TIPOFRETE"), QString::fromUtf8(" Frete padrão "),
               {{QStringLiteral("Pago"), QStringLiteral("1")},
                {QStringLiteral("Pagar"), QStringLiteral("2")}}),
        0, 0);
    auto* base = new QGroupBox(
        QString::fromUtf8(" Composição da Base de Cálculo do ICMS na Nota Fiscal "), parametros);
    auto* layBase = new QVBoxLayout(base);
    const std::pair<const char*, const char*> somas[] = {
        {"FOR_BSICMSIPI", "Somar IPI"},
        {"FOR_BSICMSDESPESAS", "Somar Outras Despesas Acessórias"},
        {"FOR_BSICMSSEGURO", "Somar Seguro"},
        {"FOR_BSICMSFRETE", "Somar Frete"}};
    for (const auto& [coluna, texto] : somas)
        layBase->addWidget(Caixa(base, QString::fromLatin1(coluna), QString::fromUtf8(texto),
                                 QStringLiteral("S"), QStringLiteral("N")));
    layParametros->addWidget(base, 0, 1);
    auto* prazos = new QGroupBox(QStringLiteral("Prazos"), parametros);
    Texto(prazos, QStringLiteral("FOR_PRAZOENTREGA"), QStringLiteral("Prazo de entrega"), 0, 0);
    Texto(prazos, QStringLiteral("FOR_PRAZOPAGAMENTO"), QStringLiteral("Prazo de pagamento"), 0, 1,
          TTipo::Inteiro);
    layParametros->addWidget(prazos, 1, 0, 1, 2);
    auto* contas = new QGroupBox(QStringLiteral("Configurações de contas a pagar"), parametros);
    Numero(contas, QStringLiteral("FOR_PAG_QTPARCELAS"), QStringLiteral("Parcelas *"), 0, 0);
    Numero(contas, QStringLiteral("FOR_PAG_INTERVALO"), QStringLiteral("Intervalo *"), 0, 1);
    Texto(contas, QStringLiteral("FOR_PAG_VLJURO"), QStringLiteral("Juros"), 0, 2, TTipo::Moeda);
    Texto(contas, QStringLiteral("FOR_PAG_VLDESCONTO"), QStringLiteral("Descontos"), 0, 3,
          TTipo::Moeda);
    cbNatureza = Lista(contas, QStringLiteral("FOR_PAG_IDNATLANCAMENTO"),
                       QString::fromUtf8("Natureza do lançamento"), 2, 0, 2);
    auto* layOpcoes = new QHBoxLayout;
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPTAXAJURO"),
                                QStringLiteral("Tipo de taxa"),
                                {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                 {QStringLiteral("Mensal"), QStringLiteral("M")}}));
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPJURO"),
                                QStringLiteral("Tipo de juro"),
                                {{QStringLiteral("Percentual"), QStringLiteral("P")},
                                 {QStringLiteral("Valor"), QStringLiteral("V")}}));
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPDESCONTO"),
                                QStringLiteral("Tipo de desconto"),
                                {{QStringLiteral("Percentual"), QStringLiteral("P")},
                                 {QStringLiteral("Valor"), QStringLiteral("V")}}));
    Grade(contas)->addLayout(layOpcoes, 4, 0, 1, 4);
    Grade(contas)->addWidget(
        Caixa(contas, QStringLiteral("FOR_PAG_DIFERENCA1PARCELA"),
              QString::fromUtf8(
                  "Acumular diferença na primeira parcela (Caso não, jogará na última)"),
              QStringLiteral("S"), QStringLiteral("N")),
        5, 0, 1, 4);
    Grade(contas)->addWidget(Caixa(contas, QStringLiteral("FOR_PAG_PRIMEIRAAVISTA"),
                                   QString::fromUtf8("Primeira parcela à vista"),
                                   QStringLiteral("S"), QStringLiteral("N")),
                             6, 0, 1, 4);
    layParametros->addWidget(contas, 2, 0, 1, 2);
    layParametros->setRowStretch(3, 1);
    pgFornecedor->addTab(parametros, QString::fromUtf8("&3 Parâmetros"));

    connect(chkPessoaJuridica, &QCheckBox::toggled, this,
            [this] { Executar([this] { FOR_TPPESSOAPropertiesChange(); }); });
    connect(cbUF, &QComboBox::currentIndexChanged, this,
            [this] { Executar([this] { FOR_ENDUFPropertiesEditValueChanged(); }); });
    connect(btnConsultarCep, &QPushButton::clicked, this,
            [this] { Executar([this] { btnConsultarCepClick(); }); });
    connect(btnBuscarLogradouro, &QPushButton::clicked, this,
            [this] { Executar([this] { btnBuscarLogradouroClick(); }); });
    connect(btnEnviarEmail, &QPushButton::clicked, this,
            [this] { Executar([this] { btnEnviarEmailClick(); }); });
    connect(btnAbrirSite, &QPushButton::clicked, this,
            [this] { Executar([this] { btnAbrirSiteClick(); }); });
    connect(btnExcluirTelefone, &QPushButton::clicked, this,
            [this] { Executar([this] { btnExcluirTelefoneClick(); }); });
}

TfrmFornecedorCadastro::~TfrmFornecedorCadastro() {
    // The editors' signals must not reach a session being destroyed.
    FCarregando = true;
}

QLineEdit* TfrmFornecedorCadastro::Texto(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         int Linha, int Coluna0, TTipo Tipo, int Largura) {
    auto* editor = new QLineEdit(Pai);
    editor->setObjectName(QStringLiteral("edt") + Coluna);
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0, 1, Largura);
    Grade(Pai)->addWidget(editor, Linha + 1, Coluna0, 1, Largura);
    FEditores.insert(Coluna, editor);
    FTipos.insert(Coluna, Tipo);
    connect(editor, &QLineEdit::textEdited, this, [this, Coluna, Tipo, editor] {
        QString t = editor->text();
        switch (Tipo) {
            case TTipo::Maiusculo:
                if (t != t.toUpper()) {
                    const int p = editor->cursorPosition();
                    t = t.toUpper();
                    editor->setText(t);
                    editor->setCursorPosition(p);
                }
                Gravar(Coluna, TextoOuNulo(t.trimmed()));
                break;
            case TTipo::Minusculo:
                if (t != t.toLower()) {
                    const int p = editor->cursorPosition();
                    t = t.toLower();
                    editor->setText(t);
                    editor->setCursorPosition(p);
                }
                Gravar(Coluna, TextoOuNulo(t.trimmed()));
                break;
            case TTipo::Documento:
                // Only the document's digits (and letters) are kept, never the mask.
                Gravar(Coluna, TextoOuNulo(platform::fxutil::SomenteLetrasENumeros(t)));
                break;
            case TTipo::Moeda: {
                const auto valor = platform::base::LerValorDigitado(t);
                Gravar(Coluna, valor ? QVariant::fromValue(*valor) : QVariant());
                break;
            }
            case TTipo::Inteiro: {
                bool ok = false;
                const int n = t.trimmed().toInt(&ok);
                Gravar(Coluna, ok ? QVariant(n) : QVariant());
                break;
            }
            default:
                Gravar(Coluna, TextoOuNulo(t.trimmed()));
        }
    });
    if (Tipo == TTipo::Inteiro)
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,6}")), editor));
    return editor;
}

QComboBox* TfrmFornecedorCadastro::Lista(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         int Linha, int Coluna0, int Largura) {
    auto* editor = new QComboBox(Pai);
    editor->setObjectName(QStringLiteral("cb") + Coluna);
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0, 1, Largura);
    Grade(Pai)->addWidget(editor, Linha + 1, Coluna0, 1, Largura);
    FEditores.insert(Coluna, editor);
    FTipos.insert(Coluna, TTipo::Lista);
    connect(editor, &QComboBox::currentIndexChanged, this,
            [this, Coluna, editor] { Gravar(Coluna, editor->currentData()); });
    return editor;
}

QSpinBox* TfrmFornecedorCadastro::Numero(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         int Linha, int Coluna0) {
    auto* editor = new QSpinBox(Pai);
    editor->setObjectName(QStringLiteral("edt") + Coluna);
    editor->setRange(1, 999);
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0);
    Grade(Pai)->addWidget(editor, Linha + 1, Coluna0);
    FEditores.insert(Coluna, editor);
    FTipos.insert(Coluna, TTipo::Inteiro);
    connect(editor, &QSpinBox::valueChanged, this,
            [this, Coluna](int valor) { Gravar(Coluna, valor); });
    return editor;
}

QCheckBox* TfrmFornecedorCadastro::Caixa(QWidget* Pai, const QString& Coluna, const QString& Texto,
                                         const QString& Marcado, const QString& Desmarcado) {
    auto* editor = new QCheckBox(Texto, Pai);
    editor->setObjectName(QStringLiteral("chk") + Coluna);
    FEditores.insert(Coluna, editor);
    FTipos.insert(Coluna, TTipo::Caixa);
    FValoresCaixa.insert(Coluna, {Marcado, Desmarcado});
    connect(editor, &QCheckBox::toggled, this, [this, Coluna, Marcado, Desmarcado](bool v) {
        Gravar(Coluna, v ? Marcado : Desmarcado);
    });
    return editor;
}

QWidget* TfrmFornecedorCadastro::Opcoes(QWidget* Pai, const QString& Coluna, const QString& Titulo,
                                        const QList<std::pair<QString, QString>>& Itens) {
    auto* grupo = new QGroupBox(Titulo, Pai);
    grupo->setObjectName(QStringLiteral("rg") + Coluna);
    auto* lay = new QHBoxLayout(grupo);
    auto* botoes = new QButtonGroup(grupo);
    for (int i = 0; i < Itens.size(); ++i) {
        auto* r = new QRadioButton(Itens[i].first, grupo);
        r->setProperty("valor", Itens[i].second);
        lay->addWidget(r);
        botoes->addButton(r, i);
    }
    FEditores.insert(Coluna, grupo);
    FTipos.insert(Coluna, TTipo::Lista);
    FGruposOpcoes.insert(Coluna, botoes);
    connect(botoes, &QButtonGroup::idToggled, this, [this, Coluna, botoes](int id, bool marcado) {
        if (marcado)
            Gravar(Coluna, botoes->button(id)->property("valor"));
    });
    return grupo;
}

QString TfrmFornecedorCadastro::Rotulo(const QString& Coluna) const {
    const QLabel* r = FRotulos.value(Coluna);
    return r ? r->text() : QString();
}

void TfrmFornecedorCadastro::Gravar(const QString& Coluna, const QVariant& Valor) {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(Coluna, Valor);
}

void TfrmFornecedorCadastro::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w || !FSessao)
        return;
    const QVariant v = FSessao->Valor(Coluna);
    const QString t = TextoOuVazio(v);
    const bool carregando = FCarregando;
    FCarregando = true;
    if (auto* grupo = FGruposOpcoes.value(Coluna)) {
        for (QAbstractButton* b : grupo->buttons())
            b->setChecked(b->property("valor").toString() == t);
    } else if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
        caixa->setChecked(t == FValoresCaixa.value(Coluna).first);
    } else if (auto* numero = qobject_cast<QSpinBox*>(w)) {
        numero->setValue(v.isNull() ? numero->minimum() : v.toInt());
    } else if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        if (FTipos.value(Coluna) == TTipo::Moeda)
            texto->setText(v.isNull() ? QString()
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil)
                                            .toString(v.value<Currency>().ToDouble(), 'f', 2));
        else
            texto->setText(t);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        int indice = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->itemData(i).isNull() && lista->itemData(i).toString().trimmed() == t)
                indice = i;
        // A value the lookup does not list (a city written by the postal-code service) is
        // still shown.
        if (indice < 0 && !t.isEmpty()) {
            lista->addItem(t, t);
            indice = lista->count() - 1;
        }
        lista->setCurrentIndex(indice < 0 ? 0 : indice);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(t);
    }
    FCarregando = carregando;
}

void TfrmFornecedorCadastro::CarregarEditores() {
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        if (it.key() != QLatin1String("FOR_ENDCIDADE"))
            CarregarEditor(it.key());
    CarregarCidades();
}

void TfrmFornecedorCadastro::CarregarCidades() {
    FSessao->CarregarCidades(CatCidades, TextoOuVazio(FSessao->Valor(QStringLiteral("FOR_ENDUF"))));
    const bool carregando = FCarregando;
    FCarregando = true;
    cbCidade->clear();
    cbCidade->addItem(QString(), QVariant());
    const int coluna = CatCidades.FieldIndex(QStringLiteral("CID_DESCRICAO"));
    for (int i = 0; i < CatCidades.RecordCount(); ++i) {
        const QString nome = CatCidades.ValueAt(i, coluna).toString().trimmed();
        cbCidade->addItem(nome, nome);
    }
    FCarregando = carregando;
    CarregarEditor(QStringLiteral("FOR_ENDCIDADE"));
}

void TfrmFornecedorCadastro::Abrir(std::unique_ptr<TFornecedorSessaoFireDAC> Sessao, int Codigo,
                                   std::unique_ptr<IConsultaCEPFornecedor> ConsultaCEP,
                                   std::unique_ptr<platform::net::CepService> ServicoCEP) {
    FConsultaCEP = std::move(ConsultaCEP);
    if (ServicoCEP)
        FServicoCEP = std::move(ServicoCEP);
    FSessao = std::move(Sessao);
    FCarregando = true;
    try {
        FSessao->CarregarCatalogos(CatUF, CatTiposTelefone, CatNaturezas);
        FSessao->Abrir(Codigo);
        if (Codigo != 0 && !FSessao->Aberto())
            throw platform::db::DbError(kFornecedorIndisponivel);
        cbUF->clear();
        cbUF->addItem(QString(), QVariant());
        for (int i = 0; i < CatUF.RecordCount(); ++i) {
            const QString sigla =
                CatUF.ValueAt(i, CatUF.FieldIndex(QStringLiteral("UF_IDUF"))).toString().trimmed();
            cbUF->addItem(sigla, sigla);
        }
        cbNatureza->clear();
        cbNatureza->addItem(QString(), QVariant());
        const int chave = CatNaturezas.FieldIndex(QStringLiteral("NTL_IDNATLANCAMENTO"));
        const int descricao = CatNaturezas.FieldIndex(QStringLiteral("NTL_DESCRICAO"));
        for (int i = 0; i < CatNaturezas.RecordCount(); ++i)
            cbNatureza->addItem(CatNaturezas.ValueAt(i, descricao).toString().trimmed(),
                                CatNaturezas.ValueAt(i, chave));
        lbCodigo->setText(TextoOuVazio(FSessao->Valor(QStringLiteral("FOR_IDFORNECEDOR"))));
        if (Codigo != 0)
            DefinirTitulo(QStringLiteral("Editar fornecedor"), true);
        else
            DefinirTitulo(QStringLiteral("Novo fornecedor"), false);
        FOR_TPPESSOAPropertiesChange();
        CarregarEditores();
        CarregarTelefones();
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
}

bool TfrmFornecedorCadastro::Salvar() {
    if (FResultadoIndeterminado || !FSessao)
        return false;
    if (isVisible() && btConfirma->isEnabled())
        btConfirma->setFocus();
    // A phone row the user entered and left empty is not a phone.
    auto& telefones = FSessao->Telefones();
    for (int r = telefones.RowCount() - 1; r >= 0; --r)
        if (telefones.State(r) == platform::db::RowState::Inserted &&
            TextoOuVazio(telefones.Value(r, QStringLiteral("FORF_FONE"))).isEmpty() &&
            TextoOuVazio(telefones.Value(r, QStringLiteral("FORF_RAMAL"))).isEmpty() &&
            TextoOuVazio(telefones.Value(r, QStringLiteral("FORF_CONTATO"))).isEmpty())
            FSessao->ExcluirTelefone(r);
    CarregarTelefones();
    TResultadoGravacaoFornecedor resultado;
    GravarFornecedor(*FSessao, TextoOuVazio(FSessao->Valor(QStringLiteral("FOR_RAZAOSOCIAL"))),
                     resultado);
    switch (resultado.Estado) {
        case TConfirmacaoCadastro::ccConfirmada:
            FRetorno = resultado.Codigo;
            if (!resultado.Mensagem.isEmpty())
                TMensagemControl::ShowAviso(kTituloFornecedores, resultado.Mensagem);
            FConfirmado = true;
            return true;
        case TConfirmacaoCadastro::ccIndeterminada:
            FResultadoIndeterminado = true;
            MarcarIndeterminado(resultado.Mensagem);
            return false;
        case TConfirmacaoCadastro::ccRejeitada:
            btConfirma->setEnabled(true);
            AvisarValidacao(resultado.Mensagem);
            return false;
    }
    return false;
}

void TfrmFornecedorCadastro::FOR_TPPESSOAPropertiesChange() {
    if (!FSessao || !FSessao->Aberto())
        return;
    const bool juridica = chkPessoaJuridica->isChecked();
    auto rotulo = [this](const char* coluna, const QString& texto) {
        if (QLabel* r = FRotulos.value(QString::fromLatin1(coluna)))
            r->setText(texto);
    };
    const bool carregando = FCarregando;
    FCarregando = true;
    if (juridica) {
        rotulo("FOR_CNPJCPF", QStringLiteral("CNPJ *"));
        rotulo("FOR_INSCESTRG", QStringLiteral("Insc.Estadual *"));
        edtCNPJCPF->setInputMask(kMascaraCNPJ);
    } else {
        rotulo("FOR_CNPJCPF", QStringLiteral("CPF *"));
        rotulo("FOR_INSCESTRG", QStringLiteral("Identidade (RG) *"));
        edtCNPJCPF->setInputMask(kMascaraCPF);
    }
    FCarregando = carregando;
    const int linha = 0;
    const bool existente = FSessao->Fornecedor().RowCount() > 0 &&
                           FSessao->Fornecedor().State(linha) != platform::db::RowState::Inserted;
    if (!FCarregando && existente) {
        FSessao->DefinirValor(QStringLiteral("FOR_CNPJCPF"), QVariant());
        FSessao->DefinirValor(QStringLiteral("FOR_INSCESTRG"), QVariant());
    }
    CarregarEditor(QStringLiteral("FOR_CNPJCPF"));
    CarregarEditor(QStringLiteral("FOR_INSCESTRG"));
}

void TfrmFornecedorCadastro::FOR_ENDUFPropertiesEditValueChanged() {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(QStringLiteral("FOR_ENDCIDADE"), QVariant());
    CarregarCidades();
}

void TfrmFornecedorCadastro::NormalizarCEP() {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{8}|\\d{5}-\\d{3}|\\d{2}\\.\\d{3}-\\d{3})$"));
    const QString texto = edtCEP->text().trimmed();
    if (!forma.match(texto).hasMatch())
        return;
    const QString digitos = platform::fxutil::SomenteNumeros(texto);
    if (digitos != edtCEP->text()) {
        const bool carregando = FCarregando;
        FCarregando = true;
        edtCEP->setText(digitos);
        FCarregando = carregando;
    }
    Gravar(QStringLiteral("FOR_ENDCEP"), digitos);
}

void TfrmFornecedorCadastro::PreencherEndereco(const QString& UF, const QString& Logradouro,
                                               const QString& Bairro, const QString& Cidade) {
    FSessao->DefinirValor(QStringLiteral("FOR_ENDUF"), TextoOuNulo(UF));
    FSessao->DefinirValor(QStringLiteral("FOR_ENDERECO"), TextoOuNulo(Logradouro));
    FSessao->DefinirValor(QStringLiteral("FOR_ENDBAIRRO"), TextoOuNulo(Bairro));
    FSessao->DefinirValor(QStringLiteral("FOR_ENDCIDADE"), TextoOuNulo(Cidade));
    FCarregando = true;
    for (const char* coluna : {"FOR_ENDCEP", "FOR_ENDUF", "FOR_ENDERECO", "FOR_ENDBAIRRO"})
        CarregarEditor(QString::fromLatin1(coluna));
    FCarregando = false;
    CarregarCidades();
    if (QWidget* numero = Editor(QStringLiteral("FOR_ENDNUMERO")))
        numero->setFocus();
}

void TfrmFornecedorCadastro::btnConsultarCepClick() {
    if (!InternetDisponivelEndereco()) {
        edtCEP->setFocus();
        throw platform::base::EErro(kSemInternetCEP);
    }
    const QString cep = platform::fxutil::SomenteNumeros(edtCEP->text()).trimmed();
    if (cep.isEmpty()) {
        edtCEP->setFocus();
        throw platform::base::EErro(kInformeCEP);
    }
    TEnderecoConsultadoFornecedor endereco;
    bool achou = false;
    try {
        TMensagemControl::ShowAguardar(QStringLiteral("Aguarde consultando webservice do CEP."));
        try {
            achou = FConsultaCEP && FConsultaCEP->Consultar(cep, endereco);
        } catch (...) {
            TMensagemControl::FecharAguardar();
            throw;
        }
        TMensagemControl::FecharAguardar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowMensagem(framework::TMensagem::Criar(
            framework::TTipoMensagem::tmErro, QStringLiteral("Erro"), platform::db::ErrorText(e)));
        return;
    }
    if (!achou) {
        TMensagemControl::ShowInformacao(QStringLiteral("CEP"), kCEPNaoEncontrado);
        return;
    }
    PreencherEndereco(endereco.UF, endereco.Logradouro, endereco.Bairro, endereco.Cidade);
}

void TfrmFornecedorCadastro::btnBuscarLogradouroClick() {
    TfrmCEPBusca dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const TEndereco& e = dialogo.Endereco();
    FSessao->DefinirValor(QStringLiteral("FOR_ENDCEP"), TextoOuNulo(e.Cep));
    PreencherEndereco(e.UnidadeFederativa, e.Logradouro.left(50), e.Bairro.left(30),
                      e.Cidade.left(30));
}

void TfrmFornecedorCadastro::btnEnviarEmailClick() {
    const QString endereco = TextoOuVazio(FSessao->Valor(QStringLiteral("FOR_EMAIL")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(true, endereco);
}

void TfrmFornecedorCadastro::btnAbrirSiteClick() {
    const QString endereco = TextoOuVazio(FSessao->Valor(QStringLiteral("FOR_WEBSITE")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(false, endereco);
}

void TfrmFornecedorCadastro::CarregarTelefones() {
    const bool carregando = FCarregando;
    FCarregando = true;
    grdTelefones->setRowCount(0);
    auto& tabela = FSessao->Telefones();
    for (int r = 0; r < tabela.RowCount(); ++r) {
        if (tabela.State(r) == platform::db::RowState::Deleted)
            continue;
        const int linha = grdTelefones->rowCount();
        grdTelefones->insertRow(linha);
        for (int c = 0; c < kColunasTelefone.size(); ++c) {
            if (kColunasTelefone[c] == QLatin1String("FORF_TIPO")) {
                auto* tipo = new QComboBox(grdTelefones);
                const int chave = CatTiposTelefone.FieldIndex(QStringLiteral("TPF_IDTIPOFONE"));
                const int nome = CatTiposTelefone.FieldIndex(QStringLiteral("TPF_DESCRICAO"));
                for (int i = 0; i < CatTiposTelefone.RecordCount(); ++i)
                    tipo->addItem(CatTiposTelefone.ValueAt(i, nome).toString().trimmed(),
                                  CatTiposTelefone.ValueAt(i, chave).toString().trimmed());
                tipo->setCurrentIndex(tipo->findData(TextoOuVazio(tabela.Value(r, "FORF_TIPO"))));
                connect(tipo, &QComboBox::currentIndexChanged, this, [this, tipo, r] {
                    if (!FCarregando)
                        FSessao->Telefones().SetValue(r, QStringLiteral("FORF_TIPO"),
                                                      tipo->currentData());
                });
                auto* item = new QTableWidgetItem;
                item->setData(Qt::UserRole, r);
                grdTelefones->setItem(linha, c, item);
                grdTelefones->setCellWidget(linha, c, tipo);
                continue;
            }
            auto* item = new QTableWidgetItem(TextoOuVazio(tabela.Value(r, kColunasTelefone[c])));
            item->setData(Qt::UserRole, r);
            grdTelefones->setItem(linha, c, item);
        }
    }
    FCarregando = carregando;
}

void TfrmFornecedorCadastro::GravarTelefone(int Linha, int Coluna) {
    if (FCarregando || !FSessao || Coluna >= kColunasTelefone.size() ||
        kColunasTelefone[Coluna] == QLatin1String("FORF_TIPO"))
        return;
    const QTableWidgetItem* item = grdTelefones->item(Linha, Coluna);
    if (!item)
        return;
    const QString t = kColunasTelefone[Coluna] == QLatin1String("FORF_FONE")
                          ? platform::fxutil::SomenteNumeros(item->text())
                          : item->text().trimmed().toUpper();
    FSessao->Telefones().SetValue(item->data(Qt::UserRole).toInt(), kColunasTelefone[Coluna],
                                  TextoOuNulo(t));
}

int TfrmFornecedorCadastro::AdicionarTelefone() {
    FSessao->AdicionarTelefone(QString());
    CarregarTelefones();
    const int linha = grdTelefones->rowCount() - 1;
    grdTelefones->setCurrentCell(linha, 0);
    return linha;
}

void TfrmFornecedorCadastro::btnExcluirTelefoneClick() {
    const int linha = grdTelefones->currentRow();
    if (linha < 0 || !grdTelefones->item(linha, 0))
        return;
    const QString usuario =
        framework::SessaoIniciada() ? framework::UsuarioSessao().Nome() : QString();
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("%1, deseja realmente excluir o Telefone selecionado?").arg(usuario),
            QStringLiteral("Excluir"),
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    FSessao->ExcluirTelefone(grdTelefones->item(linha, 0)->data(Qt::UserRole).toInt());
    CarregarTelefones();
}

bool TfrmFornecedorCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == grdTelefones && Evento->type() == QEvent::FocusIn && !FCarregando && FSessao &&
        FSessao->Aberto() && grdTelefones->rowCount() == 0)
        Executar([this] { AdicionarTelefone(); });
    if (Objeto == grdTelefones && Evento->type() == QEvent::KeyPress && FSessao &&
        FSessao->Aberto()) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (tecla->key() == Qt::Key_Down &&
            grdTelefones->currentRow() == grdTelefones->rowCount() - 1) {
            Executar([this] { AdicionarTelefone(); });
            return true;
        }
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace registrations
