/*
 * Builds a registration tab with an address and a detail grid, and keeps its widgets in step with
 * an editing session. Each editor is registered under its column name: user edits go through
 * Gravar to the session, and CarregarEditor brings values back. FCarregando separates the two
 * directions, since filling a widget fires the same signals as a user's change. The creation
 * methods must run before ConectarComandos and AbrirCadastro, which use the widgets they make.
 * Saving goes from IniciarGravacao through GravarRegistro to ConcluirGravacao, which turns the
 * outcome into a message and a state of the tab.
 */
#include "registrations/suppliers/ui/frm_cadastro_endereco_aba.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/fxutil/texto.h"
#include "platform/net/cep_service.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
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
#include <QTableWidget>

namespace registrations {

using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// The document's masks: digits for a CPF; a CNPJ may carry letters in its first twelve places.
const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");
// The leading > turns letters into capitals, N takes a letter or digit and 9 a digit only, so the
// last two places stay numeric. Empty places show as an underscore.
const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");

}  // namespace

// The body reads FCampos and not the parameter, which has already been moved from. Letter case is
// then decided for each column by the type given to Texto.
TfrmCadastroEnderecoAba::TfrmCadastroEnderecoAba(QWidget* parent, TCampos Campos)
    : framework::TfrmBasicaCadastroAba(parent), FCampos(std::move(Campos)) {
    setObjectName(FCampos.NomeTela);
    setWindowTitle(FCampos.TituloTela);
    lbDescTela->setText(FCampos.TituloTela);
    SetTudoMaisculo(false);
}

TfrmCadastroEnderecoAba::~TfrmCadastroEnderecoAba() {
    // The editors' signals must not reach a session being destroyed.
    FCarregando = true;
}

// Returns the parent's grid, creating it on first use. The parent must have no layout or a grid
// layout: Qt does not install a second layout over one of another kind.
QGridLayout* TfrmCadastroEnderecoAba::Grade(QWidget* Pai) {
    auto* g = qobject_cast<QGridLayout*>(Pai->layout());
    return g ? g : new QGridLayout(Pai);
}

// Dica holds two texts separated by a bar: "Site|Abre a página" gives the tooltip "Site" and the
// status tip "Abre a página". Without a bar the status tip is empty. Auto-default is off so that
// Enter in an editor does not press the button.
QPushButton* TfrmCadastroEnderecoAba::Botao(QWidget* Pai, const QString& Texto, const QString& Dica,
                                            const char* Nome) {
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    b->setAutoDefault(false);
    b->setToolTip(Dica.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(Dica.section(QLatin1Char('|'), 1));
    return b;
}

// Wraps the commands run from signals, because an exception must not travel through Qt's event
// loop. EAbort means a silent cancel and is caught ahead of the general handler, which shows the
// error's text.
void TfrmCadastroEnderecoAba::Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Trimming also removes the padding of fixed-width columns, so loaded values can be compared with
// list items.
QString TfrmCadastroEnderecoAba::TextoOuVazio(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Stores an empty field as null. It does not trim, so a text of blanks stays a text unless the
// caller trimmed it first.
QVariant TfrmCadastroEnderecoAba::TextoOuNulo(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// A field takes two grid rows, the caption on Linha and the editor on Linha + 1, so the next field
// below starts at Linha + 2. Coluna is the database column used as key in the maps, while Coluna0
// is the position in the grid.
void TfrmCadastroEnderecoAba::Posicionar(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         QWidget* Editor, int Linha, int Coluna0, int Largura,
                                         TTipo Tipo) {
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(Editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0, 1, Largura);
    Grade(Pai)->addWidget(Editor, Linha + 1, Coluna0, 1, Largura);
    FEditores.insert(Coluna, Editor);
    FTipos.insert(Coluna, Tipo);
}

QLineEdit* TfrmCadastroEnderecoAba::Texto(QWidget* Pai, const QString& Coluna,
                                          const QString& Rotulo, int Linha, int Coluna0, TTipo Tipo,
                                          int Largura) {
    auto* editor = new QLineEdit(Pai);
    editor->setObjectName(QStringLiteral("edt") + Coluna);
    Posicionar(Pai, Coluna, Rotulo, editor, Linha, Coluna0, Largura, Tipo);
    // textEdited fires for typing but not for setText, so neither loading nor the case correction
    // below comes back here.
    connect(editor, &QLineEdit::textEdited, this, [this, Coluna, Tipo, editor] {
        QString t = editor->text();
        switch (Tipo) {
            case TTipo::Maiusculo:
            case TTipo::Minusculo: {
                const QString forma = Tipo == TTipo::Minusculo ? t.toLower() : t.toUpper();
                if (forma != t) {
                    // setText moves the cursor to the end; without restoring it, typing in the
                    // middle of a word would jump away after one letter.
                    const int p = editor->cursorPosition();
                    editor->setText(forma);
                    editor->setCursorPosition(p);
                }
                // The session gets the trimmed text while the editor keeps its spaces, so a user
                // can still type the blank between two words.
                Gravar(Coluna, TextoOuNulo(forma.trimmed()));
                break;
            }
            case TTipo::Documento:
                // Only the document's digits (and letters) are kept, never the mask.
                Gravar(Coluna, TextoOuNulo(platform::fxutil::SomenteLetrasENumeros(t)));
                break;
            case TTipo::Moeda: {
                // Text that cannot be read as an amount stores null, not zero.
                const auto valor = platform::base::LerValorDigitado(t);
                Gravar(Coluna, valor ? QVariant::fromValue(*valor) : QVariant());
                break;
            }
            case TTipo::Inteiro: {
                // An empty field fails the conversion and stores null, while "007" stores 7. The
                // validator below limits the input to six digits.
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

// currentIndexChanged also fires when code clears or fills the list, so such changes must be made
// with FCarregando set. The blank first item carries a null value, and choosing it stores null.
QComboBox* TfrmCadastroEnderecoAba::Lista(QWidget* Pai, const QString& Coluna,
                                          const QString& Rotulo, int Linha, int Coluna0,
                                          int Largura) {
    auto* editor = new QComboBox(Pai);
    editor->setObjectName(QStringLiteral("cb") + Coluna);
    Posicionar(Pai, Coluna, Rotulo, editor, Linha, Coluna0, Largura, TTipo::Lista);
    connect(editor, &QComboBox::currentIndexChanged, this,
            [this, Coluna, editor] { Gravar(Coluna, editor->currentData()); });
    return editor;
}

QSpinBox* TfrmCadastroEnderecoAba::Numero(QWidget* Pai, const QString& Coluna,
                                          const QString& Rotulo, int Linha, int Coluna0) {
    auto* editor = new QSpinBox(Pai);
    editor->setObjectName(QStringLiteral("edt") + Coluna);
    // The spin box has no empty state, so CarregarEditor shows a null column as the minimum, 1.
    editor->setRange(1, 999);
    Posicionar(Pai, Coluna, Rotulo, editor, Linha, Coluna0, 1, TTipo::Inteiro);
    connect(editor, &QSpinBox::valueChanged, this,
            [this, Coluna](int valor) { Gravar(Coluna, valor); });
    return editor;
}

// The caller places the box in a layout, as it has no separate caption. The pair of values is kept
// for loading: the box is checked only when the column equals Marcado, and unchecked for null or
// another value.
QCheckBox* TfrmCadastroEnderecoAba::Caixa(QWidget* Pai, const QString& Coluna, const QString& Texto,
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

QWidget* TfrmCadastroEnderecoAba::Opcoes(QWidget* Pai, const QString& Coluna, const QString& Titulo,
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
    // Switching options fires twice, once for the button released and once for the one pressed;
    // only the latter carries the new value.
    connect(botoes, &QButtonGroup::idToggled, this, [this, Coluna, botoes](int id, bool marcado) {
        if (marcado)
            Gravar(Coluna, botoes->button(id)->property("valor"));
    });
    return grupo;
}

// textChanged also fires on loading, where FCarregando stops the write. Unlike the line editors,
// the text is stored without trimming, so leading and trailing line breaks reach the session.
QPlainTextEdit* TfrmCadastroEnderecoAba::Memo(QWidget* Pai, const QString& Coluna,
                                              const QString& Nome) {
    auto* memo = new QPlainTextEdit(Pai);
    memo->setObjectName(Nome);
    FEditores.insert(Coluna, memo);
    FTipos.insert(Coluna, TTipo::Memo);
    connect(memo, &QPlainTextEdit::textChanged, this,
            [this, Coluna, memo] { Gravar(Coluna, TextoOuNulo(memo->toPlainText())); });
    return memo;
}

// The name takes grid columns 0 to 2, with its editor on row 1. The box goes on that same row, so
// ColunaPessoa should be 3 or more to avoid covering it.
void TfrmCadastroEnderecoAba::CriarRazaoSocial(QWidget* Pai, int ColunaPessoa) {
    edtRazaoSocial = Texto(Pai, Campo("RAZAOSOCIAL"), QString::fromUtf8("Razão Social *"), 0, 0,
                           TTipo::Maiusculo, 3);
    chkPessoaJuridica = Caixa(Pai, Campo("TPPESSOA"), QString::fromUtf8("Pessoa Jurídica"),
                              QStringLiteral("J"), QStringLiteral("F"));
    Grade(Pai)->addWidget(chkPessoaJuridica, 1, ColunaPessoa);
}

void TfrmCadastroEnderecoAba::CriarBotoesCEP(QWidget* Pai) {
    btnConsultarCep = Botao(
        Pai, QStringLiteral("Consultar CEP"),
        QString::fromUtf8("Consultar CEP|Consulta o endereço correspondente ao CEP informado."),
        "btnConsultarCep");
    btnBuscarLogradouro =
        Botao(Pai, QStringLiteral("Buscar logradouro"),
              QString::fromUtf8("Buscar logradouro|Abre a pesquisa de endereço por logradouro."),
              "btnBuscarLogradouro");
}

void TfrmCadastroEnderecoAba::CriarBotaoEmail(QWidget* Pai) {
    btnEnviarEmail =
        Botao(Pai, QStringLiteral("E-mail"),
              QString::fromUtf8("Enviar e-mail|Abre uma mensagem para o endereço informado."),
              "btnEnviarEmail");
}

void TfrmCadastroEnderecoAba::CriarBotaoSite(QWidget* Pai, const QString& DicaSite) {
    btnAbrirSite = Botao(Pai, QStringLiteral("Site"), DicaSite, "btnAbrirSite");
}

// Titulos and Colunas.Colunas must be in the same order, because a grid column's number is used as
// the index into the table's columns. The event filter is what adds rows by focus and by the Down
// key.
QTableWidget* TfrmCadastroEnderecoAba::CriarGradeDetalhe(QWidget* Pai, const char* Nome,
                                                         const QStringList& Titulos,
                                                         TColunasDetalhe Colunas) {
    FGradeDetalhe = new QTableWidget(0, int(Titulos.size()), Pai);
    FGradeDetalhe->setObjectName(QString::fromLatin1(Nome));
    FGradeDetalhe->setHorizontalHeaderLabels(Titulos);
    FGradeDetalhe->horizontalHeader()->setStretchLastSection(true);
    FGradeDetalhe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGradeDetalhe->setSelectionMode(QAbstractItemView::SingleSelection);
    FGradeDetalhe->installEventFilter(this);
    FDetalhe = std::move(Colunas);
    connect(FGradeDetalhe, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { GravarDetalhe(linha, coluna); });
    return FGradeDetalhe;
}

QPushButton* TfrmCadastroEnderecoAba::CriarBotaoExclusao(QWidget* Pai, const QString& Texto,
                                                         const char* Nome) {
    auto* botao = Botao(Pai, Texto, QString(), Nome);
    connect(botao, &QPushButton::clicked, this,
            [this] { Executar([this] { ExcluirLinhaDetalhe(); }); });
    return botao;
}

// Call this after the widgets exist. Qt runs slots in the order they were connected, and editors
// made by Caixa and Lista connect their write at creation. The session therefore already holds the
// new person type or state when TipoPessoaAlterado or UFAlterada runs.
void TfrmCadastroEnderecoAba::ConectarComandos() {
    connect(chkPessoaJuridica, &QCheckBox::toggled, this,
            [this] { Executar([this] { TipoPessoaAlterado(); }); });
    connect(cbUF, &QComboBox::currentIndexChanged, this,
            [this] { Executar([this] { UFAlterada(); }); });
    connect(edtCEP, &QLineEdit::editingFinished, this, [this] { NormalizarCEP(); });
    connect(btnConsultarCep, &QPushButton::clicked, this,
            [this] { Executar([this] { btnConsultarCepClick(); }); });
    connect(btnBuscarLogradouro, &QPushButton::clicked, this,
            [this] { Executar([this] { btnBuscarLogradouroClick(); }); });
    connect(btnEnviarEmail, &QPushButton::clicked, this,
            [this] { Executar([this] { btnEnviarEmailClick(); }); });
    connect(btnAbrirSite, &QPushButton::clicked, this,
            [this] { Executar([this] { btnAbrirSiteClick(); }); });
}

// Gives the caption as it stands now, for example "CNPJ *" after a change of person type. Boxes,
// option groups and memos have no registered label and give an empty text.
QString TfrmCadastroEnderecoAba::Rotulo(const QString& Coluna) const {
    const QLabel* r = FRotulos.value(Coluna);
    return r ? r->text() : QString();
}

QVariant TfrmCadastroEnderecoAba::Valor(const QString& Coluna) const {
    return FSessao ? FSessao->Valor(Coluna) : QVariant();
}

// The gate for writes from the registered editors: nothing is stored during loading, without a
// session or with a closed one. Code that sets columns on purpose calls DefinirValor directly.
void TfrmCadastroEnderecoAba::Gravar(const QString& Coluna, const QVariant& Valor) {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(Coluna, Valor);
}

void TfrmCadastroEnderecoAba::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w || !FSessao)
        return;
    const QVariant v = FSessao->Valor(Coluna);
    const QString t = TextoOuVazio(v);
    // The earlier flag is saved and put back rather than cleared, so a call made inside a larger
    // load does not let the remaining signals write.
    const bool carregando = FCarregando;
    FCarregando = true;
    // The option group is looked up first because its widget is a group box, which none of the
    // casts below would recognise.
    if (auto* grupo = FGruposOpcoes.value(Coluna)) {
        for (QAbstractButton* b : grupo->buttons())
            b->setChecked(b->property("valor").toString() == t);
    } else if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
        caixa->setChecked(t == FValoresCaixa.value(Coluna).first);
    } else if (auto* numero = qobject_cast<QSpinBox*>(w)) {
        numero->setValue(v.isNull() ? numero->minimum() : v.toInt());
    } else if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        // Amounts are shown in Brazilian form whatever the system's locale: 1234.5 becomes
        // "1.234,50".
        if (FTipos.value(Coluna) == TTipo::Moeda)
            texto->setText(v.isNull() ? QString()
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil)
                                            .toString(v.value<Currency>().ToDouble(), 'f', 2));
        else
            texto->setText(t);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        // The blank item has null data and is skipped, so an empty column finds no match and falls
        // back to index 0. If two items have the same value, the last one is chosen.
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

// The city is left out because its list depends on the state; CarregarCidades fills that list and
// then loads the city itself.
void TfrmCadastroEnderecoAba::CarregarEditores() {
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        if (it.key() != Campo("ENDCIDADE"))
            CarregarEditor(it.key());
    CarregarCidades();
}

// Takes the state from the session, not from the combo box, so the column must be written first.
// It needs a session, and without a state it uses the one configured in UFSemEstado.
void TfrmCadastroEnderecoAba::CarregarCidades() {
    const QString uf = TextoOuVazio(FSessao->Valor(Campo("ENDUF")));
    FSessao->CarregarCidades(CatCidades, uf.isEmpty() ? FCampos.UFSemEstado : uf);
    const bool carregando = FCarregando;
    FCarregando = true;
    // Clearing the list changes the current index; without FCarregando this would overwrite the
    // stored city with null. Items carry the city's name as data, because the name is what the
    // column holds.
    cbCidade->clear();
    cbCidade->addItem(QString(), QVariant());
    const int coluna = CatCidades.FieldIndex(QStringLiteral("CID_DESCRICAO"));
    for (int i = 0; i < CatCidades.RecordCount(); ++i) {
        const QString nome = CatCidades.ValueAt(i, coluna).toString().trimmed();
        cbCidade->addItem(nome, nome);
    }
    FCarregando = carregando;
    CarregarEditor(Campo("ENDCIDADE"));
}

// Takes ownership of the session and services and fills the tab; a Codigo of 0 means a new
// registration. The lookup is replaced even by null, while a null ServicoCEP keeps the current
// service.
void TfrmCadastroEnderecoAba::AbrirCadastro(std::unique_ptr<ISessaoCadastroEndereco> Sessao,
                                            int Codigo,
                                            std::unique_ptr<IConsultaCEPEndereco> ConsultaCEP,
                                            std::unique_ptr<platform::net::CepService> ServicoCEP) {
    // Must come before the move below, which leaves ConsultaCEP null and would disable the button
    // in each case.
    if (FCampos.ConsultaSoComServico)
        btnConsultarCep->setEnabled(bool(ConsultaCEP));
    FConsultaCEP = std::move(ConsultaCEP);
    if (ServicoCEP)
        FServicoCEP = std::move(ServicoCEP);
    FSessao = std::move(Sessao);
    FCarregando = true;
    try {
        CarregarCatalogos();
        FSessao->Abrir(Codigo);
        // A non-zero code whose record did not open is an error; a new registration is not checked
        // here.
        if (Codigo != 0 && !FSessao->Aberto())
            throw platform::db::DbError(FCampos.Indisponivel);
        cbUF->clear();
        cbUF->addItem(QString(), QVariant());
        const int sigla = CatUF.FieldIndex(QStringLiteral("UF_IDUF"));
        for (int i = 0; i < CatUF.RecordCount(); ++i) {
            const QString uf = CatUF.ValueAt(i, sigla).toString().trimmed();
            cbUF->addItem(uf, uf);
        }
        // The lists must be filled before CarregarEditores, which adds a value it cannot find as
        // an extra item.
        PreencherListas();
        lbCodigo->setText(TextoOuVazio(FSessao->Valor(FCampos.ColunaCodigo)));
        if (Codigo != 0)
            DefinirTitulo(FCampos.TituloEditar, true);
        else
            DefinirTitulo(FCampos.TituloNovo, false);
        // The person type first: it sets the document's captions and mask.
        CarregarEditor(Campo("TPPESSOA"));
        // FCarregando is still set, so this changes captions and mask without clearing the stored
        // documents.
        TipoPessoaAlterado();
        CarregarEditores();
        CarregarDetalhes();
    } catch (...) {
        // Without this, a failed opening would leave the flag set and later edits would be
        // silently dropped.
        FCarregando = false;
        throw;
    }
    FCarregando = false;
}

bool TfrmCadastroEnderecoAba::Salvar() {
    if (!IniciarGravacao())
        return false;
    // A detail row entered and left with no typed column is not a detail.
    auto& detalhes = Detalhes();
    // Goes from the last row to the first, so a removal cannot shift rows not yet visited. The
    // list column is ignored: a new row with only its type chosen and no number is dropped. Rows
    // that were already stored are kept even when blank.
    for (int r = detalhes.RowCount() - 1; r >= 0; --r) {
        bool vazio = detalhes.State(r) == platform::db::RowState::Inserted;
        for (const QString& c : FDetalhe.Colunas)
            if (c != FDetalhe.ColunaLista)
                vazio = vazio && TextoOuVazio(detalhes.Value(r, c)).isEmpty();
        if (vazio)
            detalhes.DeleteRow(r);
    }
    // Grid items remember their row number in the table, so they are rebuilt after the removals
    // and before the write.
    CarregarDetalhes();
    return ConcluirGravacao(GravarRegistro(TextoOuVazio(Valor(Campo("RAZAOSOCIAL")))));
}

// Refuses a second attempt after an undetermined outcome, since the first write may have reached
// the database and repeating it could duplicate the record.
bool TfrmCadastroEnderecoAba::IniciarGravacao() {
    if (FResultadoIndeterminado || !FSessao)
        return false;
    // Moving the focus makes the active editor finish: an open grid cell hands over its text and
    // the postal code is normalized before the write.
    if (isVisible() && btConfirma->isEnabled())
        btConfirma->setFocus();
    return true;
}

// A confirmed write returns the code in FRetorno and may still carry a warning. An undetermined
// one, such as a connection lost during commit, sets the flag that blocks further attempts. A
// rejected one enables the button again so the user can correct and retry.
bool TfrmCadastroEnderecoAba::ConcluirGravacao(const TDesfecho& Desfecho) {
    switch (Desfecho.Estado) {
        case TConfirmacaoCadastro::ccConfirmada:
            FRetorno = Desfecho.Codigo;
            if (!Desfecho.Mensagem.isEmpty())
                TMensagemControl::ShowAviso(FCampos.Titulo, Desfecho.Mensagem);
            FConfirmado = true;
            return true;
        case TConfirmacaoCadastro::ccIndeterminada:
            FResultadoIndeterminado = true;
            MarcarIndeterminado(Desfecho.Mensagem);
            return false;
        case TConfirmacaoCadastro::ccRejeitada:
            btConfirma->setEnabled(true);
            AvisarValidacao(Desfecho.Mensagem);
            return false;
    }
    return false;
}

// Runs both on loading and on a user's click. The document and registration fields must have been
// created with captions, because their labels are used without a check.
void TfrmCadastroEnderecoAba::TipoPessoaAlterado() {
    if (!FSessao || !FSessao->Aberto())
        return;
    const bool juridica = chkPessoaJuridica->isChecked();
    const bool carregando = FCarregando;
    FCarregando = true;
    FRotulos.value(Campo("CNPJCPF"))
        ->setText(juridica ? QStringLiteral("CNPJ *") : QStringLiteral("CPF *"));
    FRotulos.value(Campo("INSCESTRG"))
        ->setText(juridica ? QStringLiteral("Insc.Estadual *")
                           : QStringLiteral("Identidade (RG) *"));
    edtCNPJCPF->setInputMask(juridica ? kMascaraCNPJ : kMascaraCPF);
    FCarregando = carregando;
    // A registration already written loses its documents when its person type changes.
    if (!FCarregando && !FSessao->Novo()) {
        // Reached only for a user's change on a stored registration; on a new one the digits
        // already typed are kept.
        FSessao->DefinirValor(Campo("CNPJCPF"), QVariant());
        FSessao->DefinirValor(Campo("INSCESTRG"), QVariant());
    }
    // Reloading after the mask is set puts the stored text through the new mask, so eleven CPF
    // digits kept on a new registration reappear in the CNPJ layout.
    CarregarEditor(Campo("CNPJCPF"));
    CarregarEditor(Campo("INSCESTRG"));
}

// A city belongs to its state, so the old one is cleared before the new list is loaded. During
// loading it returns at once, or opening a record would erase its city.
void TfrmCadastroEnderecoAba::UFAlterada() {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(Campo("ENDCIDADE"), QVariant());
    CarregarCidades();
}

// Accepts 30160011, 30160-011 and 30.160-011 and reduces them to 30160011. Other text is left as
// typed: "3016" passes in silence, while "3016-0011", with nine characters, shows the message if
// one is configured.
void TfrmCadastroEnderecoAba::NormalizarCEP() {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{8}|\\d{5}-\\d{3}|\\d{2}\\.\\d{3}-\\d{3})$"));
    const QString texto = edtCEP->text().trimmed();
    if (!forma.match(texto).hasMatch()) {
        if (texto.size() > 8 && !FCampos.CEPInvalido.isEmpty())
            ExibirMensagem(FCampos.CEPInvalido);
        return;
    }
    const QString digitos = platform::fxutil::SomenteNumeros(texto);
    if (digitos != edtCEP->text()) {
        const bool carregando = FCarregando;
        FCarregando = true;
        edtCEP->setText(digitos);
        FCarregando = carregando;
    }
    // Written explicitly because the setText above does not emit textEdited.
    Gravar(Campo("ENDCEP"), digitos);
}

// Replaces the four address columns, storing null for a part that came empty. The session is
// written first and the editors are then loaded from it; call it only outside a load, as it ends
// with FCarregando cleared.
void TfrmCadastroEnderecoAba::PreencherEndereco(const QString& UF, const QString& Logradouro,
                                                const QString& Bairro, const QString& Cidade) {
    FSessao->DefinirValor(Campo("ENDUF"), TextoOuNulo(UF));
    FSessao->DefinirValor(Campo("ENDERECO"), TextoOuNulo(Logradouro));
    FSessao->DefinirValor(Campo("ENDBAIRRO"), TextoOuNulo(Bairro));
    FSessao->DefinirValor(Campo("ENDCIDADE"), TextoOuNulo(Cidade));
    // With the flag set, changing the state's combo box does not run UFAlterada's work, which
    // would erase the city just stored. ENDCEP is reloaded because the street search may have
    // written it.
    FCarregando = true;
    for (const char* coluna : {"ENDCEP", "ENDUF", "ENDERECO", "ENDBAIRRO"})
        CarregarEditor(Campo(coluna));
    FCarregando = false;
    CarregarCidades();
    // The address found has no house number, so the user continues there. A tab without that
    // editor skips the step.
    if (QWidget* numero = Editor(Campo("ENDNUMERO")))
        numero->setFocus();
}

// Checks the connection first and an empty code second; both errors are thrown for Executar to
// show. A failed lookup or an unknown code leaves the address as it was.
void TfrmCadastroEnderecoAba::btnConsultarCepClick() {
    if (!InternetDisponivelEndereco()) {
        edtCEP->setFocus();
        throw platform::base::EErro(FCampos.SemInternet);
    }
    const QString cep = platform::fxutil::SomenteNumeros(edtCEP->text());
    if (cep.isEmpty()) {
        edtCEP->setFocus();
        throw platform::base::EErro(kInformeCEP);
    }
    TEnderecoConsultadoCEP endereco;
    bool achou = false;
    try {
        TMensagemControl::ShowAguardar(QStringLiteral("Aguarde consultando webservice do CEP."));
        // The inner block closes the waiting notice before the error is shown by the outer one, so
        // the message does not appear while the notice is still open.
        try {
            // Without a lookup object the result is simply not found, and the user gets that
            // message.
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

void TfrmCadastroEnderecoAba::btnBuscarLogradouroClick() {
    TfrmCEPBusca dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const TEndereco& e = dialogo.Endereco();
    // When the option is set, an address without a postal code keeps the current one; otherwise
    // the column becomes null.
    if (!FCampos.CEPDaBuscaSoQuandoDado || !e.Cep.isEmpty())
        FSessao->DefinirValor(Campo("ENDCEP"), TextoOuNulo(e.Cep));
    // Cuts the texts to 50 characters for the street and 30 for district and city, so a district
    // of 35 letters keeps its first 30.
    PreencherEndereco(e.UnidadeFederativa, e.Logradouro.left(50), e.Bairro.left(30),
                      e.Cidade.left(30));
}

void TfrmCadastroEnderecoAba::btnEnviarEmailClick() {
    // Uses the session's value, already trimmed and in the column's letter case, and does nothing
    // when it is empty.
    const QString endereco = TextoOuVazio(FSessao->Valor(Campo("EMAIL")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(true, endereco);
}

void TfrmCadastroEnderecoAba::btnAbrirSiteClick() {
    const QString endereco = TextoOuVazio(FSessao->Valor(Campo("WEBSITE")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(false, endereco);
}

void TfrmCadastroEnderecoAba::ItemDetalhe(int Linha, int Coluna, const QString& Texto,
                                          int Registro) {
    auto* item = new QTableWidgetItem(Texto);
    item->setData(Qt::UserRole, Registro);
    FGradeDetalhe->setItem(Linha, Coluna, item);
}

void TfrmCadastroEnderecoAba::ListaDetalhe(int Linha, int Coluna, const QString& Atual,
                                           const QString& ColunaLista, int Registro) {
    const platform::db::MemoryTable& catalogo = *FDetalhe.Catalogo;
    const int nome = catalogo.FieldIndex(FDetalhe.CatalogoNome);
    const int chave = catalogo.FieldIndex(FDetalhe.CatalogoChave);
    auto* lista = new QComboBox(FGradeDetalhe);
    for (int i = 0; i < catalogo.RecordCount(); ++i)
        lista->addItem(catalogo.ValueAt(i, nome).toString().trimmed(),
                       catalogo.ValueAt(i, chave).toString().trimmed());
    // Set before the signal is connected, so showing the current value does not count as an edit.
    // A value missing from the catalogue gives index -1 and an empty selection.
    lista->setCurrentIndex(lista->findData(Atual));
    connect(lista, &QComboBox::currentIndexChanged, this, [this, lista, ColunaLista, Registro] {
        if (!FCarregando)
            Detalhes().SetValue(Registro, ColunaLista, lista->currentData());
    });
    FGradeDetalhe->setCellWidget(Linha, Coluna, lista);
}

// Rebuilds the grid from the table, leaving out deleted rows. Setting items fires cellChanged,
// which the flag keeps from being written back.
void TfrmCadastroEnderecoAba::CarregarDetalhes() {
    const bool carregando = FCarregando;
    FCarregando = true;
    FGradeDetalhe->setRowCount(0);
    const platform::db::CachedTable& tabela = Detalhes();
    for (int r = 0; r < tabela.RowCount(); ++r) {
        if (tabela.State(r) == platform::db::RowState::Deleted)
            continue;
        const int linha = FGradeDetalhe->rowCount();
        FGradeDetalhe->insertRow(linha);
        for (int c = 0; c < FDetalhe.Colunas.size(); ++c) {
            const QString& coluna = FDetalhe.Colunas[c];
            const QString texto = TextoOuVazio(tabela.Value(r, coluna));
            if (coluna != FDetalhe.ColunaLista) {
                ItemDetalhe(linha, c, texto, r);
                continue;
            }
            // An item is placed under the list too, because ExcluirLinhaDetalhe reads the record
            // number from the item in column 0, whichever column that is.
            ItemDetalhe(linha, c, FDetalhe.TextoSobLista ? texto : QString(), r);
            ListaDetalhe(linha, c, texto, coluna, r);
        }
    }
    FCarregando = carregando;
}

// Stores a typed cell after normalizing it, with null for an empty result. The list column is
// skipped because its combo box writes by itself. The cell keeps the typed text until the next
// CarregarDetalhes.
void TfrmCadastroEnderecoAba::GravarDetalhe(int Linha, int Coluna) {
    if (FCarregando || !FSessao || Coluna >= FDetalhe.Colunas.size() ||
        FDetalhe.Colunas[Coluna] == FDetalhe.ColunaLista)
        return;
    const QTableWidgetItem* item = FGradeDetalhe->item(Linha, Coluna);
    if (!item)
        return;
    const QString& coluna = FDetalhe.Colunas[Coluna];
    Detalhes().SetValue(item->data(Qt::UserRole).toInt(), coluna,
                        TextoOuNulo(FDetalhe.Normalizar(coluna, item->text())));
}

// Takes the last grid line as the new one, so FDetalhe.Adicionar must append its row at the end of
// the table.
int TfrmCadastroEnderecoAba::AdicionarLinhaDetalhe() {
    FDetalhe.Adicionar();
    CarregarDetalhes();
    const int linha = FGradeDetalhe->rowCount() - 1;
    FGradeDetalhe->setCurrentCell(linha, 0);
    return linha;
}

void TfrmCadastroEnderecoAba::ExcluirLinhaDetalhe() {
    const int linha = FGradeDetalhe->currentRow();
    if (linha < 0 || !FGradeDetalhe->item(linha, 0))
        return;
    const QString usuario =
        framework::SessaoIniciada() ? framework::UsuarioSessao().Nome() : QString();
    // Both texts go in one arg call, so a "%2" inside a user's name is not replaced. An answer
    // other than yes keeps the row.
    if (TMensagemControl::ShowCaixa(QStringLiteral("%1, deseja realmente excluir o %2 selecionado?")
                                        .arg(usuario, FDetalhe.ObjetoExclusao),
                                    QStringLiteral("Excluir"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    // Deletes by record number, not by grid line, and changes only the cached table; the database
    // is written on saving.
    Detalhes().DeleteRow(FGradeDetalhe->item(linha, 0)->data(Qt::UserRole).toInt());
    CarregarDetalhes();
}

// Entering an empty grid adds its first row, and Down on the last line adds another. An empty grid
// also meets the Down test, as both sides are -1. Rows left blank are dropped again by Salvar.
bool TfrmCadastroEnderecoAba::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == FGradeDetalhe && FSessao && FSessao->Aberto() && !FCarregando) {
        if (Evento->type() == QEvent::FocusIn && FGradeDetalhe->rowCount() == 0)
            Executar([this] { AdicionarLinhaDetalhe(); });
        if (Evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Down &&
            FGradeDetalhe->currentRow() == FGradeDetalhe->rowCount() - 1) {
            Executar([this] { AdicionarLinhaDetalhe(); });
            // The key is consumed so that the grid does not also move the selection after the
            // rebuild.
            return true;
        }
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace registrations
