#include "registrations/customers/ui/frm_cliente_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/net/cep_service.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/store/endereco_ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;

namespace {

const QStringList kColunasTelefone{QStringLiteral("CLIF_FONE"), QStringLiteral("CLIF_TIPO"),
                                   QStringLiteral("CLIF_RAMAL"), QStringLiteral("CLIF_CONTATO")};
const QStringList kColunasHistorico{QStringLiteral("CLIH_DATA"), QStringLiteral("CLIH_IDUSUARIO"),
                                    QStringLiteral("CLIH_DESCRICAO")};
const QStringList kColunasArmas{QStringLiteral("ARMA"), QStringLiteral("CALIBRE")};

const QString kMascaraCNPJ = QStringLiteral("99.999.999/9999-99;_");
const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");

std::function<void(const QString&)>& AbridorContato() {
    static std::function<void(const QString&)> abridor = [](const QString& alvo) {
        QDesktopServices::openUrl(QUrl(alvo));
    };
    return abridor;
}

// The postal-code forms the card accepts: 8 digits, "99999-999" or "99.999-999".
QString DigitosCEPAceito(const QString& Texto) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{8}|\\d{5}-\\d{3}|\\d{2}\\.\\d{3}-\\d{3})$"));
    const QString t = Texto.trimmed();
    if (!forma.match(t).hasMatch())
        return {};
    QString digitos;
    for (const QChar c : t)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

QGridLayout* Grade(QWidget* Pagina) {
    auto* g = qobject_cast<QGridLayout*>(Pagina->layout());
    if (!g)
        g = new QGridLayout(Pagina);
    return g;
}

void Adicionar(QWidget* Pagina, QLabel* Rotulo, QWidget* Editor) {
    auto* g = Grade(Pagina);
    const int linha = g->rowCount();
    g->addWidget(Rotulo, linha, 0);
    g->addWidget(Editor, linha, 1);
}

QString TextoCelula(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

// The rows of a detail grid carry their row of the persistence; the blank last row, where a
// new row is typed, carries none.
constexpr int kLinhaNova = -1;

// The phone type column: a drop-down of the phone types' descriptions.
class TDelegadoTipoTelefone : public QStyledItemDelegate {
public:
    TDelegadoTipoTelefone(const platform::db::MemoryTable& Tipos, QObject* parent)
        : QStyledItemDelegate(parent), FTipos(Tipos) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* lista = new QComboBox(parent);
        lista->addItem(QString());
        for (int i = 0; i < FTipos.RecordCount(); ++i)
            lista->addItem(FTipos.ValueAt(i, 1).toString().trimmed());
        return lista;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* lista = static_cast<QComboBox*>(editor);
        lista->setCurrentIndex(std::max(0, lista->findText(indice.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        modelo->setData(indice, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    const platform::db::MemoryTable& FTipos;
};

}  // namespace

void TfrmClienteCadastro::DefinirAbridorContato(std::function<void(const QString&)> Abridor) {
    AbridorContato() = Abridor ? std::move(Abridor)
                               : [](const QString& alvo) { QDesktopServices::openUrl(QUrl(alvo)); };
}

TfrmClienteCadastro::TfrmClienteCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmClienteCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgCliente = new QTabWidget(tbsDados);
    pgCliente->setObjectName(QStringLiteral("pgCliente"));
    raiz->addWidget(pgCliente);

    // "&1 Cadastro": the customer's data and the address sub-pages.
    auto* cadastro = new QWidget(pgCliente);
    auto* layCadastro = new QVBoxLayout(cadastro);
    auto* dados = new QGroupBox(QStringLiteral("Dados do Cliente"), cadastro);
    layCadastro->addWidget(dados);
    chkPessoaJuridica = new QCheckBox(QStringLiteral("Pessoa Jurídica"), dados);
    Grade(dados)->addWidget(chkPessoaJuridica, 0, 1);
    Vincular(QStringLiteral("CLI_TPPESSOA"), chkPessoaJuridica, TTipoEditor::Texto);
    edRazaoSocial =
        Texto(QStringLiteral("CLI_RAZAOSOCIAL"), QStringLiteral("Nome do cliente *"), dados);
    edNomeFantasia =
        Texto(QStringLiteral("CLI_NOMEFANTASIA"), QStringLiteral("Nome Fantasia"), dados);
    edCNPJCPF = Texto(QStringLiteral("CLI_CNPJCPF"), QStringLiteral("CNPJ / CPF"), dados,
                      TTipoEditor::Texto);
    edInscricao =
        Texto(QStringLiteral("CLI_INSCESTRG"), QStringLiteral("Insc.Estadual / RG"), dados);
    cbContribuinte =
        Lista(QStringLiteral("CLI_INDIE"), QStringLiteral("Tipo de Contribuinte"), dados);
    Texto(QStringLiteral("CLI_SUFRAMA"), QStringLiteral("Inscrição no Suframa"), dados);
    Data(QStringLiteral("CLI_DTNASCIMENTO"), QStringLiteral("Nascimento"), dados);
    Data(QStringLiteral("CLI_DTCADASTRO"), QStringLiteral("Cadastro"), dados)->setEnabled(false);
    cbEstadoCivil = Lista(QStringLiteral("CLI_ESTCIVIL"), QStringLiteral("Estado civil *"), dados);
    cbProfissao = Lista(QStringLiteral("CLI_IDPROFISSAO"), QStringLiteral("Profissão"), dados);
    Texto(QStringLiteral("CLI_VLRSALARIO"), QStringLiteral("Salário"), dados, TTipoEditor::Moeda);
    Texto(QStringLiteral("CLI_VLRLIMITE"), QStringLiteral("Limite de Crédito"), dados,
          TTipoEditor::Moeda);
    chkProdutorRural = new QCheckBox(QStringLiteral("Produtor rural"), dados);
    Grade(dados)->addWidget(chkProdutorRural, Grade(dados)->rowCount(), 1);
    Vincular(QStringLiteral("CLI_PRODUTORRURAL"), chkProdutorRural, TTipoEditor::Texto);
    auto* situacao = new QGroupBox(QStringLiteral(" Situação "), dados);
    auto* laySituacao = new QHBoxLayout(situacao);
    rbAtivo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    rbNegativado = new QRadioButton(QStringLiteral("Negativado"), situacao);
    rbInativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    for (QRadioButton* r : {rbAtivo, rbNegativado, rbInativo}) {
        laySituacao->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (!marcado || FCarregando)
                return;
            Gravar(QStringLiteral("CLI_SITUACAO"), r == rbAtivo        ? QStringLiteral("L")
                                                   : r == rbNegativado ? QStringLiteral("S")
                                                                       : QStringLiteral("B"));
        });
    }
    FEditores.insert(QStringLiteral("CLI_SITUACAO"), situacao);
    Grade(dados)->addWidget(situacao, Grade(dados)->rowCount(), 0, 1, 2);
    auto* foto = new QGroupBox(QStringLiteral(" Foto "), dados);
    auto* layFoto = new QVBoxLayout(foto);
    imgFoto = new QLabel(foto);
    imgFoto->setObjectName(QStringLiteral("CLI_FOTO"));
    imgFoto->setFixedSize(120, 150);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setFrameShape(QFrame::StyledPanel);
    btnCarregarFoto = new QPushButton(QStringLiteral("Carregar foto..."), foto);
    btnLimparFoto = new QPushButton(QStringLiteral("Limpar foto"), foto);
    layFoto->addWidget(imgFoto, 0, Qt::AlignHCenter);
    layFoto->addWidget(btnCarregarFoto);
    layFoto->addWidget(btnLimparFoto);
    Grade(dados)->addWidget(foto, 1, 2, 9, 1, Qt::AlignTop);
    connect(btnCarregarFoto, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            QFileDialog::getOpenFileName(this, QStringLiteral("Foto do cliente"), QString(),
                                         QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
        if (!arquivo.isEmpty())
            CarregarFoto(arquivo);
    });
    connect(btnLimparFoto, &QPushButton::clicked, this, [this] { LimparFoto(); });

    auto* enderecos = new QTabWidget(cadastro);
    layCadastro->addWidget(enderecos);
    auto* faturamento = new QWidget(enderecos);
    enderecos->addTab(faturamento, QStringLiteral("Endereço de faturamento"));
    Endereco(faturamento, QStringLiteral("CLI_END"), QStringLiteral("CLI_ENDCEP"), cbUF, cbCidade);
    edCEP = qobject_cast<QLineEdit*>(FEditores.value(QStringLiteral("CLI_ENDCEP")));
    connect(edCEP, &QLineEdit::editingFinished, this, [this] { NormalizarCEP(); });
    btnConsultarCEP = new QPushButton(QStringLiteral("Consultar CEP"), faturamento);
    btnBuscarLogradouro = new QPushButton(QStringLiteral("Buscar logradouro"), faturamento);
    auto* cobranca = new QWidget(enderecos);
    enderecos->addTab(cobranca, QStringLiteral("Endereço de cobrança"));
    Endereco(cobranca, QStringLiteral("CLI_ENDCOB"), QStringLiteral("CLI_ENDCOBCEP"), cbUFCobranca,
             cbCidadeCobranca);
    btnConsultarCEPCobranca = new QPushButton(QStringLiteral("Consultar CEP"), cobranca);
    btnBuscarLogradouroCobranca = new QPushButton(QStringLiteral("Buscar logradouro"), cobranca);
    for (auto [pagina, botoes] :
         {std::pair{faturamento, std::pair{btnConsultarCEP, btnBuscarLogradouro}},
          std::pair{cobranca, std::pair{btnConsultarCEPCobranca, btnBuscarLogradouroCobranca}}}) {
        auto* g = Grade(pagina);
        const int linha = g->rowCount();
        g->addWidget(botoes.first, linha, 0);
        g->addWidget(botoes.second, linha, 1);
        for (QPushButton* b : {botoes.first, botoes.second})
            connect(b, &QPushButton::clicked, this, [this, b] { BuscarEnderecoClick(b); });
    }

    auto* telefones = new QWidget(enderecos);
    enderecos->addTab(telefones, QStringLiteral("Telefones"));
    auto* layTelefones = new QVBoxLayout(telefones);
    grdTelefones = new QTableWidget(0, 4, telefones);
    grdTelefones->setHorizontalHeaderLabels({QStringLiteral("Telefone"), QStringLiteral("Tipo"),
                                             QStringLiteral("Ramal"), QStringLiteral("Contato")});
    layTelefones->addWidget(grdTelefones);
    // A phone is typed in the blank last row.
    grdTelefones->setItemDelegateForColumn(
        1, new TDelegadoTipoTelefone(CatTiposTelefone, grdTelefones));
    btnRemoverTelefone = new QPushButton(QStringLiteral("Remover telefone"), telefones);
    layTelefones->addWidget(btnRemoverTelefone, 0, Qt::AlignLeft);
    connect(btnRemoverTelefone, &QPushButton::clicked, this, [this] { ExcluirDetalheClick(true); });

    auto* trabalho = new QWidget(enderecos);
    enderecos->addTab(trabalho, QStringLiteral("Endereço trabalho"));
    Texto(QStringLiteral("CLI_EMPRESA"), QStringLiteral("Empresa onde trabalha"), trabalho);
    Endereco(trabalho, QStringLiteral("CLI_EMPEND"), QStringLiteral("CLI_EMPENDCEP"), cbUFEmprego,
             cbCidadeEmprego);
    Texto(QStringLiteral("CLI_EMPFONE"), QStringLiteral("Telefone"), trabalho, TTipoEditor::Texto)
        ->setInputMask(QStringLiteral("(\\0\\x\\x99) 9999.9999;_"));
    pgCliente->addTab(cadastro, QStringLiteral("&1 Cadastro"));

    auto* observacoes = new QWidget(pgCliente);
    auto* memo = new QPlainTextEdit(observacoes);
    (new QVBoxLayout(observacoes))->addWidget(memo);
    Vincular(QStringLiteral("CLI_OBSERVACAO"), memo, TTipoEditor::Memo);
    pgCliente->addTab(observacoes, QStringLiteral("Observações"));

    // "&3 Histórico": the grid edits nothing; the memo takes the text of the entry just added.
    auto* historico = new QWidget(pgCliente);
    auto* layHistorico = new QVBoxLayout(historico);
    grdHistorico = new QTableWidget(0, 3, historico);
    grdHistorico->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Usuário"), QStringLiteral("Descrição")});
    grdHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistorico->setToolTip(QStringLiteral("< nenhum histórico para mostrar >"));
    btnAdicionarHistorico = new QPushButton(QStringLiteral("Adicionar"), historico);
    edHistorico = new QPlainTextEdit(historico);
    edHistorico->setReadOnly(true);
    layHistorico->addWidget(grdHistorico);
    layHistorico->addWidget(btnAdicionarHistorico);
    layHistorico->addWidget(edHistorico);
    connect(btnAdicionarHistorico, &QPushButton::clicked, this,
            [this] { AdicionarHistoricoClick(); });
    connect(grdHistorico, &QTableWidget::currentCellChanged, this,
            [this] { ExibirHistoricoSelecionado(); });
    connect(edHistorico, &QPlainTextEdit::textChanged, this, [this] {
        const int linha = grdHistorico->currentRow();
        if (FCarregando || edHistorico->isReadOnly() || linha < 0 || !FPersistencia)
            return;
        const int registro = grdHistorico->item(linha, 0)->data(Qt::UserRole).toInt();
        FPersistencia->Historico().SetValue(registro, QStringLiteral("CLIH_DESCRICAO"),
                                            edHistorico->toPlainText().toUpper());
        grdHistorico->item(linha, 2)->setText(edHistorico->toPlainText().toUpper());
    });
    pgCliente->addTab(historico, QStringLiteral("&3 Histórico"));

    auto* outras = new QWidget(pgCliente);
    Texto(QStringLiteral("CLI_CONJUGE"), QStringLiteral("Conjuge"), outras);
    Data(QStringLiteral("CLI_DTNASCCONJUGE"), QStringLiteral("Nascimento"), outras);
    Texto(QStringLiteral("CLI_PAI"), QStringLiteral("Pai"), outras);
    Texto(QStringLiteral("CLI_MAE"), QStringLiteral("Mãe"), outras);
    Texto(QStringLiteral("CLI_EMAIL"), QStringLiteral("E-mail"), outras, TTipoEditor::Minusculo);
    btnAbrirEmail = new QPushButton(QStringLiteral("Abrir"), outras);
    Grade(outras)->addWidget(btnAbrirEmail, Grade(outras)->rowCount() - 1, 2);
    Texto(QStringLiteral("CLI_WEBSITE"), QStringLiteral("Website"), outras, TTipoEditor::Minusculo);
    btnAbrirSite = new QPushButton(QStringLiteral("Abrir"), outras);
    Grade(outras)->addWidget(btnAbrirSite, Grade(outras)->rowCount() - 1, 2);
    cbGrupo = Lista(QStringLiteral("CLI_IDGRUPO"), QStringLiteral("Grupo do cliente"), outras);
    btnLimparGrupo = new QPushButton(QStringLiteral("Limpar grupo"), outras);
    Grade(outras)->addWidget(btnLimparGrupo, Grade(outras)->rowCount() - 1, 2);
    connect(btnAbrirEmail, &QPushButton::clicked, this, [this] { AbrirContatoClick(true); });
    connect(btnAbrirSite, &QPushButton::clicked, this, [this] { AbrirContatoClick(false); });
    connect(btnLimparGrupo, &QPushButton::clicked, this, [this] { LimparGrupoClick(); });
    pgCliente->addTab(outras, QStringLiteral("&4 Outras Informações"));

    tbsClubeTiro = new QWidget(pgCliente);
    auto* layClube = new QVBoxLayout(tbsClubeTiro);
    layClube->addWidget(
        new QLabel(QStringLiteral("Deseja  Filiar-se ao Clube de Tiro"), tbsClubeTiro));
    auto* clube = new QWidget(tbsClubeTiro);
    auto* layOpcoes = new QHBoxLayout(clube);
    rbClubeSim = new QRadioButton(QStringLiteral("Sim"), clube);
    rbClubeNao = new QRadioButton(QStringLiteral("Não"), clube);
    layOpcoes->addWidget(rbClubeSim);
    layOpcoes->addWidget(rbClubeNao);
    layClube->addWidget(clube);
    FEditores.insert(QStringLiteral("CLI_FILIAR_CLUBE_TIRO"), clube);
    for (QRadioButton* r : {rbClubeSim, rbClubeNao})
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (marcado && !FCarregando)
                Gravar(QStringLiteral("CLI_FILIAR_CLUBE_TIRO"),
                       r == rbClubeSim ? QStringLiteral("S") : QStringLiteral("N"));
        });
    auto* armas = new QGroupBox(QStringLiteral("Armas"), tbsClubeTiro);
    auto* layArmas = new QVBoxLayout(armas);
    grdArmas = new QTableWidget(0, 2, armas);
    grdArmas->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição da Arma"), QStringLiteral("Calibre")});
    btnRemoverArma = new QPushButton(QStringLiteral("Remover registro"), armas);
    layArmas->addWidget(grdArmas);
    layArmas->addWidget(btnRemoverArma, 0, Qt::AlignLeft);
    layClube->addWidget(armas);
    connect(btnRemoverArma, &QPushButton::clicked, this, [this] { ExcluirDetalheClick(false); });
    pgCliente->addTab(tbsClubeTiro, QStringLiteral("Clube de Tiro"));

    connect(grdTelefones, &QTableWidget::cellChanged, this, [this](int l, int c) {
        GravarCelula(grdTelefones, FPersistencia->Telefones(), kColunasTelefone, l, c);
    });
    connect(grdArmas, &QTableWidget::cellChanged, this, [this](int l, int c) {
        GravarCelula(grdArmas, FPersistencia->Armas(), kColunasArmas, l, c);
    });
    for (QComboBox* uf : {cbUF, cbUFCobranca, cbUFEmprego})
        connect(uf, &QComboBox::currentIndexChanged, this, [this, uf] {
            if (!FCarregando)
                AtualizarCidades(uf);
        });
    connect(chkPessoaJuridica, &QCheckBox::toggled, this, [this] { AtualizarPessoa(); });
    connect(chkProdutorRural, &QCheckBox::toggled, this, [this] { AtualizarPessoa(); });
    connect(cbContribuinte, &QComboBox::currentIndexChanged, this, [this] { AtualizarPessoa(); });
}

TfrmClienteCadastro::~TfrmClienteCadastro() = default;

void TfrmClienteCadastro::Vincular(const QString& Coluna, QWidget* Editor, TTipoEditor Tipo) {
    FEditores.insert(Coluna, Editor);
    FTipos.insert(Coluna, Tipo);
    Editor->setObjectName(Coluna);
    if (auto* caixa = qobject_cast<QCheckBox*>(Editor)) {
        connect(caixa, &QCheckBox::toggled, this, [this, Coluna](bool marcado) {
            if (Coluna == QLatin1String("CLI_TPPESSOA"))
                Gravar(Coluna, marcado ? QStringLiteral("J") : QStringLiteral("F"));
            else
                Gravar(Coluna, marcado ? QStringLiteral("S") : QStringLiteral("N"));
        });
    } else if (auto* texto = qobject_cast<QLineEdit*>(Editor)) {
        connect(texto, &QLineEdit::textEdited, this, [this, Coluna, texto, Tipo](QString t) {
            if (Tipo == TTipoEditor::Maiusculo || Tipo == TTipoEditor::Minusculo) {
                const int cursor = texto->cursorPosition();
                t = Tipo == TTipoEditor::Maiusculo ? t.toUpper() : t.toLower();
                texto->setText(t);
                texto->setCursorPosition(cursor);
            }
            if (Tipo == TTipoEditor::Moeda) {
                const auto valor = platform::base::LerValorDigitado(t);
                Gravar(Coluna, valor ? QVariant::fromValue(*valor) : QVariant());
                return;
            }
            if (!texto->inputMask().isEmpty())
                t = texto->text();
            Gravar(Coluna, t.isEmpty() ? QVariant() : QVariant(t));
        });
    } else if (auto* lista = qobject_cast<QComboBox*>(Editor)) {
        connect(lista, &QComboBox::currentIndexChanged, this, [this, Coluna, lista] {
            if (lista->isEditable())
                Gravar(Coluna, lista->currentText().isEmpty() ? QVariant()
                                                              : QVariant(lista->currentText()));
            else
                Gravar(Coluna, lista->currentData());
        });
    } else if (auto* data = qobject_cast<platform::ui::TEditorData*>(Editor)) {
        connect(data, &QDateEdit::dateChanged, this, [this, Coluna, data] {
            Gravar(Coluna, data->Vazio() ? QVariant() : QVariant(data->Data()));
        });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, Coluna, memo] {
            const QString t = memo->toPlainText().toUpper();
            Gravar(Coluna, t.isEmpty() ? QVariant() : QVariant(t));
        });
    }
}

QLineEdit* TfrmClienteCadastro::Texto(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                                      TTipoEditor Tipo) {
    auto* editor = new QLineEdit(Pagina);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, Tipo);
    return editor;
}

QComboBox* TfrmClienteCadastro::Lista(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                                      bool Editavel) {
    auto* editor = new QComboBox(Pagina);
    editor->setEditable(Editavel);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, TTipoEditor::Lista);
    return editor;
}

platform::ui::TEditorData* TfrmClienteCadastro::Data(const QString& Coluna, const QString& Rotulo,
                                                     QWidget* Pagina) {
    auto* editor = new platform::ui::TEditorData(Pagina);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, TTipoEditor::Data);
    return editor;
}

void TfrmClienteCadastro::Endereco(QWidget* Pagina, const QString& Prefixo, const QString& Cep,
                                   QComboBox*& UF, QComboBox*& Cidade) {
    // The street column: CLI_ENDERECO, CLI_ENDCOB, CLI_EMPENDERECO.
    const QString base =
        Prefixo == QLatin1String("CLI_ENDCOB") ? Prefixo : Prefixo + QStringLiteral("ERECO");
    Texto(base, QStringLiteral("Endereço"), Pagina);
    Texto(Prefixo + QStringLiteral("NUMERO"), QStringLiteral("Número"), Pagina);
    Texto(Prefixo + QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), Pagina);
    Texto(Prefixo + QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), Pagina);
    Cidade = Lista(Prefixo + QStringLiteral("CIDADE"), QStringLiteral("Cidade"), Pagina, true);
    UF = Lista(Prefixo + QStringLiteral("UF"), QStringLiteral("UF"), Pagina);
    Texto(Cep, QStringLiteral("CEP"), Pagina, TTipoEditor::Texto);
}

QString TfrmClienteCadastro::Rotulo(const QString& Coluna) const {
    const QLabel* r = FRotulos.value(Coluna);
    return r ? r->text() : QString();
}

void TfrmClienteCadastro::Gravar(const QString& Coluna, const QVariant& Valor) {
    if (FCarregando || !FPersistencia)
        return;
    FPersistencia->DefinirValor(Coluna, Valor);
}

void TfrmClienteCadastro::Abrir(int Codigo, framework::TPermissoesCadastroSimples Permissoes,
                                bool CadastroCompleto,
                                std::shared_ptr<TPersistenciaFichaCliente> Persistencia,
                                bool ExibirArmas, int CodigoOrigem) {
    FPersistencia = std::move(Persistencia);
    FExibirArmas = ExibirArmas;
    if (CodigoOrigem < 1)
        FPersistencia->Abrir(Codigo, QDateTime::currentDateTime());
    else
        FPersistencia->PrepararClone(CodigoOrigem);
    pgCliente->setTabVisible(pgCliente->indexOf(tbsClubeTiro), ExibirArmas);
    AtualizarCatalogosClick();
    CarregarEditores();
    CarregarDetalhes();
    ExibirFoto();
    AtualizarPessoa();
    FFluxo =
        std::make_unique<TFluxoGravacaoFichaCliente>(FPersistencia, Permissoes, CadastroCompleto);
    const QString codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toString();
    lbCodigo->setText(codigo);
    bool iniciou = false;
    if (Codigo != 0) {
        DefinirTitulo(QStringLiteral("Editar cliente"), true);
        iniciou = FFluxo->Iniciar(TAcaoCadastroSimples::csEditar, FPersistencia->Rascunho());
    } else {
        DefinirTitulo(QStringLiteral("Novo cliente"), false);
        iniciou = FFluxo->Iniciar(TAcaoCadastroSimples::csIncluir, TRascunhoFichaCliente{});
    }
    if (!iniciou)
        throw std::runtime_error(kNaoIniciouCadastroCliente.toStdString());
}

void TfrmClienteCadastro::ConfigurarConsultaCEP(
    std::unique_ptr<IConsultaCEPFichaCliente> Consulta,
    std::unique_ptr<platform::net::CepService> Servico) {
    FConsultaCEP = std::move(Consulta);
    if (Servico)
        FServicoCEP = std::move(Servico);
}

TConfirmacaoCadastro TfrmClienteCadastro::Salvar(int& Codigo, QString& Mensagem) {
    Codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toInt();
    if (!NormalizarCEP()) {
        Mensagem = mensagens_ficha_cliente::kCEPInvalido;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    TRascunhoFichaCliente dados = FPersistencia->Rascunho();
    const auto r = FFluxo->Salvar(dados, Mensagem);
    Codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toInt();
    return r;
}

void TfrmClienteCadastro::AtualizarAoAtivarAba() {
    if (!FPersistencia)
        return;
    FPersistencia->CarregarCatalogos(CatGrupos, CatProfissoes);
    FCarregando = true;
    PreencherLista(cbGrupo, CatGrupos, QString(), QString());
    PreencherLista(cbProfissao, CatProfissoes, QString(), QString());
    CarregarEditor(QStringLiteral("CLI_IDGRUPO"));
    CarregarEditor(QStringLiteral("CLI_IDPROFISSAO"));
    FCarregando = false;
}

void TfrmClienteCadastro::PreencherLista(QComboBox* Lista,
                                         const platform::db::MemoryTable& Catalogo,
                                         const QString& Chave, const QString& Texto) {
    Lista->clear();
    if (!Catalogo.Active() || Catalogo.FieldCount() == 0)
        return;
    const int chave = Chave.isEmpty() ? 0 : Catalogo.FieldIndex(Chave);
    const int texto =
        Texto.isEmpty() ? (Catalogo.FieldCount() > 1 ? 1 : 0) : Catalogo.FieldIndex(Texto);
    if (!Lista->isEditable())
        Lista->addItem(QString(), QVariant());
    for (int i = 0; i < Catalogo.RecordCount(); ++i) {
        const QVariant k = Catalogo.ValueAt(i, chave);
        Lista->addItem(Catalogo.ValueAt(i, texto).toString().trimmed(),
                       k.typeId() == QMetaType::QString ? QVariant(k.toString().trimmed()) : k);
    }
}

void TfrmClienteCadastro::AtualizarCatalogosClick() {
    auto& p = *FPersistencia;
    p.CarregarCatalogos(CatGrupos, CatProfissoes, &CatTiposTelefone);
    p.CarregarCatalogo(QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"),
                       CatUF);
    p.CarregarCatalogo(QStringLiteral("select ID_ESTADOCIVIL, DESCRICAO from TB_ESTADOCIVIL "
                                      "order by DESCRICAO"),
                       CatEstadoCivil);
    p.CarregarCatalogo(
        QStringLiteral("select cast('1' as varchar(1)) as ID, cast('Contribuinte ICMS' as "
                       "varchar(30)) as DESCRICA from RDB$DATABASE union all select '2', "
                       "'Contribuinte isento' from RDB$DATABASE union all select '9', 'Não "
                       "contribuinte' from RDB$DATABASE"),
        CatContribuinte);
    p.CarregarCatalogo(
        QStringLiteral("select USU_IDUSUARIO, USU_NOME from TBUSUARIO order by USU_NOME"),
        CatUsuarios);
    FCarregando = true;
    PreencherLista(cbGrupo, CatGrupos, QString(), QString());
    PreencherLista(cbProfissao, CatProfissoes, QString(), QString());
    PreencherLista(cbEstadoCivil, CatEstadoCivil, QString(), QString());
    PreencherLista(cbContribuinte, CatContribuinte, QString(), QString());
    for (QComboBox* uf : {cbUF, cbUFCobranca, cbUFEmprego}) {
        uf->clear();
        uf->addItem(QString(), QVariant());
        for (int i = 0; i < CatUF.RecordCount(); ++i) {
            const QString sigla = CatUF.ValueAt(i, 0).toString().trimmed();
            uf->addItem(sigla, sigla);
        }
    }
    FCarregando = false;
    AtualizarCidades();
}

void TfrmClienteCadastro::AtualizarCidades(QComboBox* UF) {
    const struct {
        QComboBox* uf;
        QComboBox* cidade;
        platform::db::MemoryTable* catalogo;
        const char* colunaUF;
        const char* colunaCidade;
    } blocos[] = {
        {cbUF, cbCidade, &CatCidade, "CLI_ENDUF", "CLI_ENDCIDADE"},
        {cbUFCobranca, cbCidadeCobranca, &CatCidadeCobranca, "CLI_ENDCOBUF", "CLI_ENDCOBCIDADE"},
        {cbUFEmprego, cbCidadeEmprego, &CatCidadeEmprego, "CLI_EMPENDUF", "CLI_EMPENDCIDADE"}};
    for (const auto& b : blocos) {
        if (UF && UF != b.uf)
            continue;
        const QString uf =
            FPersistencia->Valor(QString::fromLatin1(b.colunaUF)).toString().trimmed();
        FPersistencia->CarregarCatalogo(
            QStringLiteral("select CID_DESCRICAO from TBCIDADE where CID_UF = :UF order by "
                           "CID_DESCRICAO collate PT_BR"),
            *b.catalogo, {uf});
        const bool carregando = FCarregando;
        FCarregando = true;
        PreencherLista(b.cidade, *b.catalogo, QString(), QString());
        CarregarEditor(QString::fromLatin1(b.colunaCidade));
        FCarregando = carregando;
    }
}

void TfrmClienteCadastro::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w)
        return;
    const QVariant v = FPersistencia->Valor(Coluna);
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    if (Coluna == QLatin1String("CLI_SITUACAO")) {
        rbAtivo->setChecked(t == QLatin1String("L"));
        rbNegativado->setChecked(t == QLatin1String("S"));
        rbInativo->setChecked(t == QLatin1String("B"));
    } else if (Coluna == QLatin1String("CLI_FILIAR_CLUBE_TIRO")) {
        rbClubeSim->setChecked(t == QLatin1String("S"));
        rbClubeNao->setChecked(t != QLatin1String("S"));
    } else if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
        caixa->setChecked(t == QLatin1String("J") || t == QLatin1String("S"));
    } else if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        if (FTipos.value(Coluna) == TTipoEditor::Moeda)
            texto->setText(v.isNull() ? QString()
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil)
                                            .toString(v.value<Currency>().ToDouble(), 'f', 2));
        else
            texto->setText(t);
        // A postal code may be typed with its mask ("99.999-999"); it is stored as 8 digits.
        const int tamanho = Coluna.endsWith(QLatin1String("CEP"))
                                ? 10
                                : FPersistencia->TamanhoCampo(QStringLiteral("TBCLIENTE"), Coluna);
        if (tamanho > 0 && texto->inputMask().isEmpty() &&
            FTipos.value(Coluna) != TTipoEditor::Moeda)
            texto->setMaxLength(tamanho);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        if (lista->isEditable()) {
            lista->setCurrentText(t);
        } else {
            int indice = -1;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->itemData(i).isNull() && lista->itemData(i).toString().trimmed() == t)
                    indice = i;
            lista->setCurrentIndex(indice < 0 ? 0 : indice);
        }
    } else if (auto* data = qobject_cast<platform::ui::TEditorData*>(w)) {
        data->DefinirData(v.isNull() ? QDate() : v.toDate());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(t);
    }
}

void TfrmClienteCadastro::CarregarEditores() {
    FCarregando = true;
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    FCarregando = false;
    AtualizarCidades();
}

void TfrmClienteCadastro::CarregarGrade(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                                        const QStringList& Colunas) {
    const bool carregando = FCarregando;
    FCarregando = true;
    Grade->setRowCount(0);
    for (int r = 0; r < Tabela.RowCount(); ++r) {
        if (Tabela.State(r) == platform::db::RowState::Deleted)
            continue;
        const int linha = Grade->rowCount();
        Grade->insertRow(linha);
        for (int c = 0; c < Colunas.size(); ++c) {
            QString texto = TextoCelula(Tabela.Value(r, Colunas[c]));
            if (Colunas[c] == QLatin1String("CLIH_IDUSUARIO")) {
                for (int u = 0; u < CatUsuarios.RecordCount(); ++u)
                    if (CatUsuarios.ValueAt(u, 0).toInt() == Tabela.Value(r, Colunas[c]).toInt())
                        texto = CatUsuarios.ValueAt(u, 1).toString().trimmed();
            } else if (Colunas[c] == QLatin1String("CLIF_TIPO")) {
                texto = DescricaoTipoTelefone(texto);
            }
            auto* item = new QTableWidgetItem(texto);
            item->setData(Qt::UserRole, r);
            Grade->setItem(linha, c, item);
        }
    }
    if (Grade != grdHistorico) {
        const int linha = Grade->rowCount();
        Grade->insertRow(linha);
        for (int c = 0; c < Colunas.size(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::UserRole, kLinhaNova);
            Grade->setItem(linha, c, item);
        }
    }
    FCarregando = carregando;
}

QString TfrmClienteCadastro::DescricaoTipoTelefone(const QString& Codigo) const {
    for (int i = 0; i < CatTiposTelefone.RecordCount(); ++i)
        if (CatTiposTelefone.ValueAt(i, 0).toString().trimmed() == Codigo)
            return CatTiposTelefone.ValueAt(i, 1).toString().trimmed();
    return Codigo;
}

// The code of a phone type typed or chosen by its description or by its code; empty when none.
QString TfrmClienteCadastro::CodigoTipoTelefone(const QString& Texto) const {
    const QString t = Texto.trimmed();
    for (int i = 0; i < CatTiposTelefone.RecordCount(); ++i) {
        const QString codigo = CatTiposTelefone.ValueAt(i, 0).toString().trimmed();
        if (codigo.compare(t, Qt::CaseInsensitive) == 0 ||
            CatTiposTelefone.ValueAt(i, 1).toString().trimmed().compare(t, Qt::CaseInsensitive) ==
                0)
            return codigo;
    }
    return {};
}

void TfrmClienteCadastro::GravarCelula(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                                       const QStringList& Colunas, int Linha, int Coluna) {
    if (FCarregando || !FPersistencia || Coluna >= Colunas.size())
        return;
    QTableWidgetItem* item = Grade->item(Linha, Coluna);
    QTableWidgetItem* chave = Grade->item(Linha, 0);
    if (!item || !chave)
        return;
    QString t = item->text().trimmed().toUpper();
    const bool tipo = Colunas[Coluna] == QLatin1String("CLIF_TIPO");
    if (tipo)
        t = CodigoTipoTelefone(item->text());
    int registro = chave->data(Qt::UserRole).toInt();
    if (registro == kLinhaNova) {
        // Typing in the blank last row adds a row to the card and a new blank row below.
        if (t.isEmpty())
            return;
        registro = Grade == grdTelefones ? FPersistencia->AdicionarTelefone(QString(), QString())
                                         : FPersistencia->AdicionarArma(QString(), QString());
        const bool carregando = FCarregando;
        FCarregando = true;
        for (int c = 0; c < Grade->columnCount(); ++c)
            if (QTableWidgetItem* i = Grade->item(Linha, c))
                i->setData(Qt::UserRole, registro);
        const int nova = Grade->rowCount();
        Grade->insertRow(nova);
        for (int c = 0; c < Colunas.size(); ++c) {
            auto* i = new QTableWidgetItem;
            i->setData(Qt::UserRole, kLinhaNova);
            Grade->setItem(nova, c, i);
        }
        FCarregando = carregando;
    }
    Tabela.SetValue(registro, Colunas[Coluna], t.isEmpty() ? QVariant() : QVariant(t));
    if (tipo) {
        const bool carregando = FCarregando;
        FCarregando = true;
        item->setText(t.isEmpty() ? QString() : DescricaoTipoTelefone(t));
        FCarregando = carregando;
    }
}

void TfrmClienteCadastro::CarregarDetalhes() {
    CarregarGrade(grdTelefones, FPersistencia->Telefones(), kColunasTelefone);
    CarregarGrade(grdHistorico, FPersistencia->Historico(), kColunasHistorico);
    CarregarGrade(grdArmas, FPersistencia->Armas(), kColunasArmas);
    ExibirHistoricoSelecionado();
}

void TfrmClienteCadastro::ExibirHistoricoSelecionado() {
    const int linha = grdHistorico->currentRow();
    const bool carregando = FCarregando;
    FCarregando = true;
    edHistorico->setPlainText(linha < 0 ? QString()
                                        : grdHistorico->item(linha, 2)->text().toUpper());
    FCarregando = carregando;
}

void TfrmClienteCadastro::ExibirFoto() {
    const QByteArray bytes = FPersistencia
                                 ? FPersistencia->Valor(QStringLiteral("CLI_FOTO")).toByteArray()
                                 : QByteArray();
    QPixmap imagem;
    if (!bytes.isEmpty() && imagem.loadFromData(bytes))
        imgFoto->setPixmap(
            imagem.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        imgFoto->clear();
}

bool TfrmClienteCadastro::CarregarFoto(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.readAll();
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull()) {
        TMensagemControl::ShowAviso(kTituloClientes, kArquivoNaoImagem);
        return false;
    }
    Gravar(QStringLiteral("CLI_FOTO"), bytes);
    ExibirFoto();
    return true;
}

void TfrmClienteCadastro::LimparFoto() {
    Gravar(QStringLiteral("CLI_FOTO"), QVariant());
    ExibirFoto();
}

bool TfrmClienteCadastro::NormalizarCEP() {
    const QString texto = edCEP->text();
    const QString digitos = DigitosCEPAceito(texto);
    if (!digitos.isEmpty()) {
        if (digitos != texto) {
            edCEP->setText(digitos);
            Gravar(QStringLiteral("CLI_ENDCEP"), digitos);
        }
        return true;
    }
    if (texto.trimmed().size() > 8) {
        ExibirMensagem(mensagens_ficha_cliente::kCEPInvalido);
        edCEP->setFocus();
        return false;
    }
    return true;
}

void TfrmClienteCadastro::BuscarEnderecoClick(QPushButton* Botao) {
    const bool cobranca = Botao == btnConsultarCEPCobranca || Botao == btnBuscarLogradouroCobranca;
    const bool porCEP = Botao == btnConsultarCEP || Botao == btnConsultarCEPCobranca;
    QString mensagem;
    if (PreencherEnderecoFichaCliente(
            FConsultaCEP.get(), *FPersistencia,
            cobranca ? TEnderecoConsultaFicha::Cobranca : TEnderecoConsultaFicha::Faturamento,
            porCEP ? TBuscaEnderecoFicha::PorCEP : TBuscaEnderecoFicha::PorLogradouro, mensagem)) {
        CarregarEditores();
    } else if (!mensagem.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloClientes, mensagem);
    }
}

void TfrmClienteCadastro::AtualizarPessoa() {
    const bool juridica = chkPessoaJuridica->isChecked();
    const bool produtor = chkProdutorRural->isChecked();
    edNomeFantasia->setEnabled(juridica);
    const bool indicador = juridica || produtor;
    cbContribuinte->setEnabled(indicador);
    edInscricao->setEnabled(!indicador ||
                            cbContribuinte->currentData().toString() == QLatin1String("1"));
    for (const char* coluna :
         {"CLI_ESTCIVIL", "CLI_VLRSALARIO", "CLI_PAI", "CLI_MAE", "CLI_DTNASCCONJUGE",
          "CLI_EMPRESA", "CLI_EMPENDERECO", "CLI_EMPENDNUMERO", "CLI_EMPENDCOMPLEMENTO",
          "CLI_EMPENDBAIRRO", "CLI_EMPENDCIDADE", "CLI_EMPENDUF", "CLI_EMPENDCEP", "CLI_EMPFONE",
          "CLI_IDPROFISSAO"})
        if (QWidget* w = Editor(QString::fromLatin1(coluna)))
            w->setEnabled(!juridica);
    auto rotulo = [this](const char* coluna, const QString& texto) {
        if (QLabel* r = FRotulos.value(QString::fromLatin1(coluna)))
            r->setText(texto);
    };
    const QString documento = edCNPJCPF->text();
    const bool carregando = FCarregando;
    FCarregando = true;
    if (juridica) {
        rotulo("CLI_RAZAOSOCIAL", QStringLiteral("Razão Social"));
        rotulo("CLI_CONJUGE", QStringLiteral("Contato"));
        rotulo("CLI_CNPJCPF", QStringLiteral("CNPJ"));
        rotulo("CLI_DTNASCCONJUGE", QStringLiteral("Abertura"));
        rotulo("CLI_INSCESTRG", QStringLiteral("Insc. Estadual"));
        edCNPJCPF->setInputMask(kMascaraCNPJ);
    } else {
        rotulo("CLI_RAZAOSOCIAL", QStringLiteral("Nome do Cliente"));
        rotulo("CLI_CONJUGE", QStringLiteral("Cônjuge"));
        rotulo("CLI_CNPJCPF", QStringLiteral("CPF"));
        rotulo("CLI_DTNASCCONJUGE", QStringLiteral("Nascimento"));
        rotulo("CLI_INSCESTRG",
               produtor ? QStringLiteral("Insc. Estadual") : QStringLiteral("Identidade (RG)"));
        edCNPJCPF->setInputMask(kMascaraCPF);
    }
    // The mask only changes how the stored digits are shown.
    edCNPJCPF->setText(
        FPersistencia ? FPersistencia->Valor(QStringLiteral("CLI_CNPJCPF")).toString().trimmed()
                      : documento);
    FCarregando = carregando;
}

void TfrmClienteCadastro::ExcluirDetalheClick(bool Telefone) {
    QTableWidget* grade = Telefone ? grdTelefones : grdArmas;
    platform::db::CachedTable& tabela =
        Telefone ? FPersistencia->Telefones() : FPersistencia->Armas();
    const int linha = grade->currentRow();
    if (linha < 0 || !grade->item(linha, 0) ||
        grade->item(linha, 0)->data(Qt::UserRole).toInt() == kLinhaNova)
        return;
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Remover o registro selecionado da ficha?"), kTituloClientes,
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    tabela.DeleteRow(grade->item(linha, 0)->data(Qt::UserRole).toInt());
    CarregarGrade(grade, tabela, Telefone ? kColunasTelefone : kColunasArmas);
}

void TfrmClienteCadastro::AdicionarHistoricoClick() {
    FPersistencia->AdicionarHistorico(QString());
    CarregarGrade(grdHistorico, FPersistencia->Historico(), kColunasHistorico);
    // Only the entry just added takes typing; earlier entries are never changed.
    grdHistorico->setCurrentCell(grdHistorico->rowCount() - 1, 0);
    edHistorico->setReadOnly(false);
    edHistorico->setFocus();
}

void TfrmClienteCadastro::LimparGrupoClick() {
    FPersistencia->DefinirValor(QStringLiteral("CLI_IDGRUPO"), QVariant());
    FCarregando = true;
    cbGrupo->setCurrentIndex(0);
    FCarregando = false;
}

void TfrmClienteCadastro::AbrirContatoClick(bool Email) {
    const QString coluna = Email ? QStringLiteral("CLI_EMAIL") : QStringLiteral("CLI_WEBSITE");
    const QString endereco = qobject_cast<QLineEdit*>(Editor(coluna))->text().trimmed();
    if (Email) {
        AbridorContato()(QStringLiteral("mailto:") + endereco);
        return;
    }
    if (endereco.isEmpty())
        return;
    const QString minusculo = endereco.toLower();
    AbridorContato()(minusculo.startsWith(QLatin1String("http://")) ||
                             minusculo.startsWith(QLatin1String("https://"))
                         ? endereco
                         : QStringLiteral("https://") + endereco);
}

}  // namespace registrations
