/*
 * Lets the user cancel an issued CT-e, send a correction letter for it, mail it, or choose the
 * paper size of its DACTE. The three tabs build their widgets in the constructor; the caller then
 * supplies the document and has the fields prepared before the user confirms. Confirming runs
 * through one shared wrapper: true emits Concluido, false ends silently, and an exception is shown
 * as an error. The letter and the e-mail work on a fiscal session created on first use, while the
 * paper dialog writes its choice into a session handed to it.
 */
#include "transport/cte/telas/ui/telas_eventos_cte.h"

#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/cte/tables/store/gravacao_evento_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"
#include "transport/shared/telas/ui/layout_telas_transporte.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/common/store/empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data_hora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace transport {

using framework::TMensagemControl;

namespace {

QString Texto(const std::exception& e) {
    return platform::db::ErrorText(e);
}

// Keeps a memo's text within its rules as it is typed: at most `maximo` characters (0: no
// limit), upper case, and without line breaks when asked.
void Regrar(QPlainTextEdit* memo, int maximo, bool maiusculas, bool semQuebras) {
    // The memo is also the context object, so the connection ends with it. Replacing the text
    // fires textChanged again; on that second pass the text already obeys the rules, the
    // comparison finds it equal, and the recursion stops there.
    QObject::connect(
        memo, &QPlainTextEdit::textChanged, memo, [memo, maximo, maiusculas, semQuebras] {
            const QString atual = memo->toPlainText();
            QString t = atual;
            if (semQuebras)
                t.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            // Done before the cut, because upper case can lengthen a text: "ß" becomes "SS".
            // Cutting first could leave the memo over its limit.
            if (maiusculas)
                t = t.toUpper();
            if (maximo > 0 && t.size() > maximo)
                t = t.left(maximo);
            if (t == atual)
                return;
            // Read before setPlainText, which moves the cursor to the start. Capped at the new
            // length: with a limit of 250, the 251st character typed leaves position 251, which
            // becomes 250.
            const int pos = std::min<int>(memo->textCursor().position(), t.size());
            memo->setPlainText(t);
            // textCursor() returns a copy, so moving it has no effect until it is set back on the
            // memo.
            QTextCursor c = memo->textCursor();
            c.setPosition(pos);
            memo->setTextCursor(c);
        });
}

// Wraps an operation in the progress display fed by the module's AoProgresso. The returned
// function holds the module by reference and must not outlive it; both callers use it within a
// single send, on the session that their tab keeps.
std::function<void(const std::function<void()>&)> ComProgresso(TdCTe& modulo) {
    return [&modulo](const std::function<void()>& operacao) {
        framework::ExecutarComProgressoFiscal(modulo.AoProgresso, operacao);
    };
}

}  // namespace

// ---- the event tabs ----

TfrmCTeAbaEvento::TfrmCTeAbaEvento(QWidget* parent) : TfrmBasicaCadastroAba(parent) {}

// Confirmar reports three outcomes: true for done, false for declined by the user or a failure it
// has already shown, and an exception for a failure still to be shown. Throwing after showing a
// message would therefore give the user two dialogs. The second action closes the tab without
// running Confirmar.
void TfrmCTeAbaEvento::ConfigurarConfirmacao(std::function<bool()> Confirmar) {
    ConfigurarAcoes(
        [this, Confirmar = std::move(Confirmar)] {
            try {
                // The exception is caught around the emit as well, so an error thrown by a
                // directly connected receiver of Concluido is shown here too.
                if (Confirmar())
                    emit Concluido();
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(Texto(e));
            }
        },
        [this] { framework::FecharJanelaOuAba(this); });
}

TfrmCTeAbaEventoModulo::TfrmCTeAbaEventoModulo(QWidget* parent) : TfrmCTeAbaEvento(parent) {}

TfrmCTeAbaEventoModulo::~TfrmCTeAbaEventoModulo() = default;

// Creates the session on the first call and keeps it for the later ones. CriarModulo therefore has
// to be set before the first send; a factory assigned afterwards is not asked. Without a factory a
// plain TdCTe is built.
TdCTe& TfrmCTeAbaEventoModulo::Sessao() {
    if (!FSessaoFiscal)
        FSessaoFiscal = CriarModulo ? CriarModulo() : std::make_unique<TdCTe>();
    return *FSessaoFiscal;
}

// ---- cancellation ----

TfrmCTeCancelamento::TfrmCTeCancelamento(QWidget* parent) : TfrmCTeAbaEvento(parent) {
    auto* raiz =
        ColunaDaAba(*this, QStringLiteral("frmCTeCancelamento"), QStringLiteral("Cancelar CT-e"));
    gbConhecimento = new QGroupBox(QString::fromUtf8("Conhecimento Eletrônico"), tbsDados);
    gbConhecimento->setObjectName(QStringLiteral("gbConhecimento"));
    auto* linha = new QHBoxLayout(gbConhecimento);
    // Builds a labelled field that is read-only and takes no focus, so the keyboard skips the
    // document data and goes to the justification. The last argument is the share of the spare
    // width: the access key gets 3, the series 0.
    const auto campo = [&](const char* nome, const QString& rotulo, int esticar) {
        auto* e = new QLineEdit(gbConhecimento);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        CampoRotulado(linha, rotulo, e, esticar);
        return e;
    };
    edNumero = campo("edNumero", QString::fromUtf8("Número :"), 1);
    edSerie = campo("edSerie", QString::fromUtf8("Série :"), 0);
    edProtocolo = campo("edProtocolo", QStringLiteral("Protocolo :"), 1);
    edChave = campo("edChave", QStringLiteral("Chave de acesso :"), 3);
    raiz->addWidget(gbConhecimento);
    gbJustificativa = new QGroupBox(QStringLiteral("Justificativa"), tbsDados);
    gbJustificativa->setObjectName(QStringLiteral("gbJustificativa"));
    auto* j = new QVBoxLayout(gbJustificativa);
    mmJustificativa = new QPlainTextEdit(gbJustificativa);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    // At most 250 characters, in upper case and on a single line: a pasted line break becomes a
    // blank. What else the text must satisfy is checked on confirming.
    Regrar(mmJustificativa, 250, true, true);
    j->addWidget(mmJustificativa);
    raiz->addWidget(gbJustificativa, 1);
    btConfirma->setText(QStringLiteral("Cancelar CT-e"));
    btConfirma->setToolTip(QStringLiteral("Confirmar cancelamento do CT-e (F12)"));
    btCancela->setText(QStringLiteral("Voltar"));
    btCancela->setToolTip(QStringLiteral("Retornar sem cancelar o CT-e (Esc)"));
    ConfigurarConfirmacao([this] { return Confirmar(); });
    // FormCreate: everything empty.
    mmJustificativa->clear();
    for (QLineEdit* e : {edNumero, edSerie, edProtocolo, edChave})
        e->clear();
}

// Needs CTe and FProtocolo to be set beforehand. The number is padded to nine digits and the
// series to three, so 1234 and 1 appear as 000001234 and 001. These texts are for display;
// Confirmar takes the values from CTe and FProtocolo again.
void TfrmCTeCancelamento::PrepararCampos() {
    edNumero->setText(QStringLiteral("%1").arg(CTe.Numero, 9, 10, QLatin1Char('0')));
    edSerie->setText(QStringLiteral("%1").arg(CTe.Serie, 3, 10, QLatin1Char('0')));
    edProtocolo->setText(FProtocolo);
    edChave->setText(CTe.Chave);
}

bool TfrmCTeCancelamento::Confirmar() {
    TSolicitacaoCancelamentoCTe s;
    // Assigns the document part that the request inherits, in one go; the protocol and the
    // justification are the request's own fields and are filled after it.
    static_cast<TDocumentoEventoCTe&>(s) = CTe;
    s.Protocolo = FProtocolo;
    s.Justificativa = mmJustificativa->toPlainText();
    try {
        // Validated before the question, so the user is not asked to confirm a request that would
        // be refused.
        ValidarSolicitacaoCancelamentoCTe(s);
    } catch (const EArgumentoCTe&) {
        // The justification is what the user can change on this tab, so the focus goes there. The
        // rethrow leaves the message to the wrapper from ConfigurarConfirmacao.
        mmJustificativa->setFocus();
        throw;
    }
    // The second button is the default, so pressing Enter by reflex does not cancel the document.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Cancelamento"),
            QStringLiteral("Deseja realmente cancelar o Conhecimento Escolhido ?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    // Transmitir, when set, replaces the real transmission, for instance to run the tab without
    // the tax authority's service. The default captures this because it needs Modelo, which is not
    // part of the request.
    const TTransmitirCancelamentoCTe transmitir =
        Transmitir ? Transmitir
                   : TTransmitirCancelamentoCTe(
                         [this](const TSolicitacaoCancelamentoCTe& p, TDadosEventoCTe& e) {
                             TransmitirCancelamentoCTe(Modelo, p, e);
                         });
    try {
        // Transmission and recording are handed over as two separate steps, and the recording step
        // receives the event data together with its XML.
        CancelarCTe(s, transmitir, [](const TDadosEventoCTe& e, const QString& xml) {
            PersistirCancelamentoCTe(e, xml);
        });
    } catch (const ECancelamentoCTePendenteConferencia&) {
        // In this state the cancellation awaits checking, so the button is locked against sending
        // it again from this tab. Other exceptions leave it enabled, and the user can correct the
        // request and try once more.
        btConfirma->setEnabled(false);
        throw;
    }
    // Locked before the message opens, so the same CT-e cannot be cancelled again from this tab
    // once it is done.
    btConfirma->setEnabled(false);
    TMensagemControl::ShowInformacao(QStringLiteral("Cancelamento"),
                                     QStringLiteral("Cancelamento efetuado com sucesso!"));
    return true;
}

// ---- correction letter ----

TfrmCTeCartaCorrecao::TfrmCTeCartaCorrecao(QWidget* parent) : TfrmCTeAbaEventoModulo(parent) {
    auto* raiz = ColunaDaAba(*this, QStringLiteral("frmCTeCartaCorrecao"),
                             QString::fromUtf8("Carta de correção"));
    for (const char* t :
         {"A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de "
          "dezembro de 1970 e pode ser utilizada para regularização de erro ocorrido na emissão "
          "de documento fiscal, desde que o erro não esteja relacionado com:",
          "I - as variáveis que determinam o valor do imposto tais como: base de cálculo, "
          "alíquota, diferença de preço, quantidade, valor da prestação;",
          "II - a correção de dados cadastrais que implique mudança do emitente, tomador, "
          "remetente ou do destinatario;",
          "III - a data de emissão ou de saída.",
          "O registro de uma nova Carta de Correção substituiu a Carta de Correção anterior, "
          "assim a nova Carta de Correção deve conter todas as correções a serem consideradas."}) {
        auto* l = new QLabel(QString::fromUtf8(t), tbsDados);
        l->setWordWrap(true);
        raiz->addWidget(l);
    }
    auto* topo = new QHBoxLayout;
    mmObservacoes = new QPlainTextEdit(tbsDados);
    mmObservacoes->setObjectName(QStringLiteral("mmObservacoes"));
    mmObservacoes->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmObservacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmObservacoes->setMaximumHeight(80);
    // Up to 1000 characters, with line breaks and letter case kept as typed.
    Regrar(mmObservacoes, 1000, false, false);
    CampoRotulado(topo, QString::fromUtf8("Observações"), mmObservacoes, 4);
    edSequencia = new QSpinBox(tbsDados);
    edSequencia->setObjectName(QStringLiteral("edSequencia"));
    // The spin box holds the sequence between 1 and 20, also for a value set from code.
    edSequencia->setRange(1, 20);
    edSequencia->setValue(1);
    CampoRotulado(topo, QString::fromUtf8("Sequência"), edSequencia, 0);
    edDataHora = new platform::ui::TEditorDataHora(tbsDados);
    edDataHora->setObjectName(QStringLiteral("edDataHora"));
    edDataHora->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // The user sees the event time but cannot change it; PrepararCampos sets it and Confirmar
    // sends it.
    edDataHora->setReadOnly(true);
    edDataHora->setButtonSymbols(QAbstractSpinBox::NoButtons);
    CampoRotulado(topo, QStringLiteral("Data e Hora do Evento"), edDataHora, 1);
    raiz->addLayout(topo);
    auto* campoLinha = new QHBoxLayout;
    cbCampo = new QComboBox(tbsDados);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    // The field texts are long: the drop-down shows them whole, the box keeps the tab's width.
    cbCampo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbCampo->setMinimumContentsLength(40);
    CampoRotulado(campoLinha, QStringLiteral("Campo a ser corrigido"), cbCampo, 1);
    raiz->addLayout(campoLinha);
    auto* conteudoLinha = new QHBoxLayout;
    mmConteudo = new QPlainTextEdit(tbsDados);
    mmConteudo->setObjectName(QStringLiteral("mmConteudo"));
    mmConteudo->setMaximumHeight(60);
    CampoRotulado(conteudoLinha, QStringLiteral("Conteudo a ser corrigido"), mmConteudo, 1);
    btAdicionar = new QPushButton(QStringLiteral("Adicionar"), tbsDados);
    btAdicionar->setObjectName(QStringLiteral("btAdicionar"));
    conteudoLinha->addWidget(btAdicionar, 0, Qt::AlignBottom);
    raiz->addLayout(conteudoLinha);
    auto* lista = new QGroupBox(QString::fromUtf8("Lista de correções"), tbsDados);
    auto* listaLayout = new QVBoxLayout(lista);
    // The column order is repeated in the value list of AtualizarGrade; change both together.
    grdCorrecoes = new QTableWidget(0, 5, lista);
    grdCorrecoes->setObjectName(QStringLiteral("grdCorrecoes"));
    grdCorrecoes->setHorizontalHeaderLabels(
        {QStringLiteral("#Coluna"), QStringLiteral("Grupo"), QStringLiteral("Campo"),
         QString::fromUtf8("Descrição"), QStringLiteral("Conteudo a ser Corrigido")});
    // The grid only mirrors FItens. An edit made in a cell would not reach the letter, so the
    // cells are locked.
    grdCorrecoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCorrecoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCorrecoes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCorrecoes->horizontalHeader()->setStretchLastSection(true);
    grdCorrecoes->setMinimumHeight(120);
    listaLayout->addWidget(grdCorrecoes);
    btExcluir = new QPushButton(QStringLiteral("Excluir"), lista);
    btExcluir->setObjectName(QStringLiteral("btExcluir"));
    btExcluir->setToolTip(QString::fromUtf8(
        "Excluir registro|Solicita a exclusão do registro selecionado na grade."));
    listaLayout->addWidget(btExcluir, 0, Qt::AlignLeft);
    raiz->addWidget(lista, 1);
    raiz->addWidget(new QLabel(QString::fromUtf8("Mínimo de 15 caracteres e máximo de 1000 "
                                                 "caracteres, utilize Ctrl+ENTER para quebrar a "
                                                 "linha."),
                               tbsDados));
    btConfirma->setText(QStringLiteral("Enviar"));
    // This button does not pass through the confirmation wrapper, so it needs its own catch to
    // show a refusal by btAdicionarClick.
    connect(btAdicionar, &QPushButton::clicked, this, [this] {
        try {
            btAdicionarClick();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(Texto(e));
        }
    });
    // currentRow() is -1 when no row is selected, which ExcluirCorrecao ignores.
    connect(btExcluir, &QPushButton::clicked, this,
            [this] { ExcluirCorrecao(grdCorrecoes->currentRow()); });
    ConfigurarConfirmacao([this] { return Confirmar(); });
    // FormCreate: the correctable fields, an empty list and content.
    FCampos = CarregarCamposCartaCorrecao();
    // The column number is stored as item data, and btAdicionarClick finds the field again through
    // it and not through the text shown.
    for (const TCampoCartaCorrecaoCTe& c : FCampos)
        cbCampo->addItem(c.DescricaoCompleta(), c.Coluna);
    // Adding items to an empty combo box selects the first one. Clearing the selection makes the
    // user choose a field deliberately.
    cbCampo->setCurrentIndex(-1);
    FItens.Clear();
    mmConteudo->clear();
    // Called for the empty list too, since this is what disables the delete button.
    AtualizarGrade();
}

// Needs the number and series in CTe. A new letter replaces the one before, so the last text is
// offered as a starting point, and the sequence moves on by one: after letter 2 the tab proposes
// 3. The corrections themselves are not brought back and have to be added again.
void TfrmCTeCartaCorrecao::PrepararCampos() {
    const TDadosCartaCorrecaoCTe ultima = ObterUltimaCartaCorrecao(CTe.Numero, CTe.Serie);
    edDataHora->setDateTime(QDateTime::currentDateTime());
    mmObservacoes->setPlainText(ultima.TextoCarta);
    edSequencia->setValue(ultima.Sequencia + 1);
}

void TfrmCTeCartaCorrecao::btAdicionarClick() {
    const TCampoCartaCorrecaoCTe* campo = nullptr;
    const int indice = cbCampo->currentIndex();
    // campo stays null when nothing is selected. It points into FCampos, so it is valid only while
    // that list is unchanged, which holds for this call.
    if (indice >= 0)
        for (const TCampoCartaCorrecaoCTe& c : FCampos)
            if (c.Coluna == cbCampo->itemData(indice).toInt())
                campo = &c;
    // Moves the focus to the input that is missing but does not return: FItens.Adicionar is still
    // called with the null field or the blank content and decides what to do. If it throws, the
    // two steps after it are skipped, so the typed content stays in the memo.
    if (!campo)
        cbCampo->setFocus();
    else if (mmConteudo->toPlainText().trimmed().isEmpty())
        mmConteudo->setFocus();
    FItens.Adicionar(campo, mmConteudo->toPlainText());
    mmConteudo->clear();
    AtualizarGrade();
}

// Linha is both the grid row and the index in FItens, because AtualizarGrade puts item i in row i.
// An empty list or a negative row ends the call before the question is asked.
void TfrmCTeCartaCorrecao::ExcluirCorrecao(int Linha) {
    if (FItens.Count() == 0 || Linha < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(QString::fromUtf8("Confirmação"),
                                                   QString::fromUtf8("Confirma exclusão deste "
                                                                     "Registro ?"),
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FItens.Remover(Linha);
    // Redrawn at once: until then the rows below the removed one would point to the wrong items.
    AtualizarGrade();
}

void TfrmCTeCartaCorrecao::AtualizarGrade() {
    // Shrinking the count drops the surplus rows with their cells. In the rows that stay, setItem
    // takes ownership of the new cell and deletes the one it replaces.
    grdCorrecoes->setRowCount(FItens.Count());
    for (int i = 0; i < FItens.Count(); ++i) {
        const TItemEventoCTe& it = FItens.Item(i);
        const QStringList valores{QString::number(it.Coluna), it.Grupo, it.Campo, it.Descricao,
                                  it.Conteudo};
        for (int c = 0; c < valores.size(); ++c)
            grdCorrecoes->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    btExcluir->setEnabled(FItens.Count() > 0);
}

bool TfrmCTeCartaCorrecao::Confirmar() {
    // Refused before the question and before a session is created. The focus goes to the field
    // list, where a correction starts.
    if (FItens.Count() == 0) {
        cbCampo->setFocus();
        throw platform::base::ERecusa(QStringLiteral("Informe os campos a serem corrigidos."));
    }
    if (TMensagemControl::ShowConfirmacao(QString::fromUtf8("Confirma o envio da Carta de "
                                                            "Correção?"),
                                          framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    TCartaCorrecaoCTe carta;
    // Copies the document data into the letter's base part; the letter's own fields follow from
    // the widgets.
    static_cast<TDocumentoEventoCTe&>(carta) = CTe;
    carta.Modelo = Modelo;
    carta.Sequencia = edSequencia->value();
    carta.DataEvento = edDataHora->dateTime();
    carta.Observacao = mmObservacoes->toPlainText();
    // Taken from FItens and not from the grid, so the letter does not depend on how the cells are
    // displayed.
    carta.Itens = FItens.Itens();
    // The same session serves the send and its progress display, so the progress shown belongs to
    // this operation.
    TdCTe& modulo = Sessao();
    EnviarCartaCorrecaoCTe(modulo, carta, ComProgresso(modulo));
    // Reached only when the send did not throw. After a failure the button stays enabled and the
    // list is intact, so the user can send again.
    btConfirma->setEnabled(false);
    TMensagemControl::ShowInformacao(QString::fromUtf8("Carta de Correção"),
                                     QString::fromUtf8("Carta de correção enviada com sucesso!"));
    return true;
}

// ---- e-mail ----

TfrmCTeEnviarEmail::TfrmCTeEnviarEmail(QWidget* parent) : TfrmCTeAbaEventoModulo(parent) {
    auto* raiz = ColunaDaAba(*this, QStringLiteral("frmCTeEnviarEmail"),
                             QStringLiteral("Enviar CT-e por e-mail"));
    SetTudoMaisculo(false);
    // Uses textEdited, which Qt emits for changes by the user and not for setText, so the handler
    // does not trigger itself. setText moves the cursor to the end; putting it back lets the user
    // go on typing in the middle of an address.
    const auto minusculas = [](QLineEdit* e) {
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(t.toLower());
            e->setCursorPosition(pos);
        });
    };
    auto* l1 = new QHBoxLayout;
    edDestinatario = new QLineEdit(tbsDados);
    edDestinatario->setObjectName(QStringLiteral("edDestinatario"));
    minusculas(edDestinatario);
    CampoRotulado(l1, QString::fromUtf8("E-mail do destinatário"), edDestinatario, 1);
    raiz->addLayout(l1);
    chkAnexarPDF = new QCheckBox(QStringLiteral("Anexar o PDF do CT-e"), tbsDados);
    chkAnexarPDF->setObjectName(QStringLiteral("chkAnexarPDF"));
    raiz->addWidget(chkAnexarPDF);
    chkConfirmarLeitura =
        new QCheckBox(QString::fromUtf8("Requisitar a confirmação de leitura?"), tbsDados);
    chkConfirmarLeitura->setObjectName(QStringLiteral("chkConfirmarLeitura"));
    raiz->addWidget(chkConfirmarLeitura);
    auto* l2 = new QHBoxLayout;
    edTransportadora = new QLineEdit(tbsDados);
    edTransportadora->setObjectName(QStringLiteral("edTransportadora"));
    minusculas(edTransportadora);
    CampoRotulado(l2, QStringLiteral("E-mail da transportadora"), edTransportadora, 1);
    raiz->addLayout(l2);
    raiz->addStretch(1);
    btConfirma->setText(QStringLiteral("Enviar"));
    btConfirma->setToolTip(QStringLiteral("Enviar por e-mail (F12)"));
    btCancela->setText(QStringLiteral("Fechar"));
    btCancela->setToolTip(QStringLiteral("Fechar o editor de e-mail (Esc)"));
    ConfigurarConfirmacao([this] { return Enviar(); });
    // The configuration gives the initial state of the two boxes. Changes made by the user apply
    // to this tab and are not written back here.
    const framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    chkAnexarPDF->setChecked(ini.AnexarPDF());
    chkConfirmarLeitura->setChecked(ini.ConfirmarLeitura());
}

// Fills just the XML and the model, which is all that Enviar takes from the document. The
// addresses are emptied so that none is left from an earlier document, while the check boxes keep
// their state.
void TfrmCTeEnviarEmail::PrepararEnvio(const QString& XML, cte::TModeloCTe ModeloCTe) {
    CTe.XML = XML;
    Modelo = ModeloCTe;
    edDestinatario->clear();
    edTransportadora->clear();
}

bool TfrmCTeEnviarEmail::Enviar() {
    // A recipient of blanks counts as missing. The carrier's address is optional and is passed on
    // even when empty.
    if (edDestinatario->text().trimmed().isEmpty()) {
        edDestinatario->setFocus();
        throw platform::base::ERecusa(QString::fromUtf8("Destinatário da mensagem não informado."));
    }
    TEnvioEmailCTe e;
    e.XML = CTe.XML;
    e.Modelo = Modelo;
    e.Destinatario = edDestinatario->text();
    e.Transportadora = edTransportadora->text();
    e.AnexarPDF = chkAnexarPDF->isChecked();
    e.ConfirmarLeitura = chkConfirmarLeitura->isChecked();
    TdCTe& modulo = Sessao();
    // A failure can come back as text, with an empty text meaning success, or as an exception,
    // which the wrapper shows.
    const QString falha = EnviarEmailCTe(modulo, e, ComProgresso(modulo));
    if (!falha.isEmpty()) {
        TMensagemControl::ShowErro(QString::fromUtf8("Ocorreu o seguinte erro ao enviar o "
                                                     "CT-e:\r\n\r\n") +
                                   falha);
        // The message was already shown, so false avoids a second one. Concluido is not emitted,
        // and the user can correct the address and send again.
        return false;
    }
    TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                     QStringLiteral("Enviado com sucesso!"));
    return true;
}

// ---- DACTE paper ----

namespace {
// Points to the dialog being shown without owning it. Set and reset by
// EscolherFormatoImpressaoDACTe, and null outside that call.
TfrmCTeTipoImpressaoDACTe* gDialogoTipoImpressao = nullptr;
}

TfrmCTeTipoImpressaoDACTe::TfrmCTeTipoImpressaoDACTe(QWidget* parent) : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmCTeTipoImpressaoDACTe"));
    setWindowTitle(QString::fromUtf8("Tipo de impressão do CT-e"));
    lbDescTela->setText(QString::fromUtf8("Tipo de impressão do CT-e"));
    auto* raiz = new QVBoxLayout(pnCorpo);
    raiz->addWidget(new QLabel(QStringLiteral("Escolha o formato do DACTE"), pnCorpo));
    auto* opcoes = new QHBoxLayout;
    rbA4 = new QRadioButton(QStringLiteral("A4 - Retrato"), pnCorpo);
    rbA4->setObjectName(QStringLiteral("rbA4"));
    rbA4->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    rbA4->setIconSize(QSize(48, 64));
    rbA5 = new QRadioButton(QStringLiteral("A5 - Paisagem"), pnCorpo);
    rbA5->setObjectName(QStringLiteral("rbA5"));
    rbA5->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    rbA5->setIconSize(QSize(64, 48));
    opcoes->addWidget(rbA4);
    opcoes->addWidget(rbA5);
    raiz->addLayout(opcoes);
    // FormCreate: A4, or A5 when the fiscal configuration prints in landscape.
    rbA4->setChecked(true);
    if (dfe::OrientacaoDANFE(framework::kDefinicaoConexao) == QStringLiteral("P"))
        rbA5->setChecked(true);
}

// Gives the dialog on display, or null when there is none. The pointer is valid only until
// EscolherFormatoImpressaoDACTe returns, so do not keep it.
TfrmCTeTipoImpressaoDACTe* TfrmCTeTipoImpressaoDACTe::Atual() {
    return gDialogoTipoImpressao;
}

// Shows the dialog and returns normally only after acceptance, with the choice already in the
// session. Exibir, when given, stands in for exec() and must return QDialog::Accepted to count as
// a confirmation.
void TfrmCTeTipoImpressaoDACTe::EscolherFormatoImpressaoDACTe(
    TdCTe& Sessao, const std::function<int(TfrmCTeTipoImpressaoDACTe&)>& Exibir) {
    auto dialogo = std::make_unique<TfrmCTeTipoImpressaoDACTe>();
    gDialogoTipoImpressao = dialogo.get();
    // Resets the global pointer on every way out, including an exception. Declared after dialogo,
    // it is destroyed first, so Atual() is null before the dialog is deleted.
    struct Limpar {
        ~Limpar() { gDialogoTipoImpressao = nullptr; }
    } limpar;
    // Borrowed, not owned: the session has to live until this call ends.
    dialogo->FSessao = &Sessao;
    const int resultado = Exibir ? Exibir(*dialogo) : dialogo->exec();
    // Closing or cancelling the dialog becomes an exception, so the caller's printing stops
    // without a result to test. The session keeps the paper size it had, since btConfirmaClick
    // alone writes it.
    if (resultado != QDialog::Accepted)
        throw platform::base::EErro(QString::fromUtf8("Cancelado pelo usuário!"));
}

void TfrmCTeTipoImpressaoDACTe::btConfirmaClick() {
    // The session is missing when the dialog was not opened through EscolherFormatoImpressaoDACTe;
    // confirming then skips the session and goes straight to the base class.
    if (FSessao) {
        // Written into the session's DACTE object, so the format applies to what is printed with
        // it afterwards. The company logo is set at the same moment.
        FSessao->FxCTeDACTeRL1().TamanhoPapel =
            rbA4->isChecked() ? cte::TTamanhoPapel::tpA4 : cte::TTamanhoPapel::tpA5;
        FSessao->FxCTeDACTeRL1().Logo = framework::LogomarcaEmpresa();
    }
    // Comes last, so the session already holds the choice when the base class completes the
    // confirmation.
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace transport
