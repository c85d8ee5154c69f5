/*
 * Builds three NF-e tabs (cancelling a note, voiding a range of numbers, sending a correction
 * letter) and runs each exchange from the fields to the recorded result. The cancellation hands a
 * filled request to the emission flow it was given, while the other two open a session of their
 * own, read the answer's status and record it only once accepted. The cancellation and letter tabs
 * need DefinirNota before their send method, because the note's key, XML and identity come from
 * there. Refused input and failed exchanges leave as exceptions for the caller to show, and a
 * false result means the user declined the confirmation. While a send runs, a scope guard holds
 * the tab's two buttons disabled.
 */
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using framework::TMensagemControl;
using platform::db::DbError;

namespace {

// A text box in upper case, at most `limite` characters, without line breaks unless
// Ctrl+Enter is allowed.
class TTextoLimitado : public QPlainTextEdit {
public:
    // Every change of text, typed, pasted or set by code, passes through Ajustar, so the limit and
    // the upper case hold whatever the source of the text.
    TTextoLimitado(int limite, bool maiusculo, bool quebraComCtrl, QWidget* parent)
        : QPlainTextEdit(parent), FLimite(limite), FMaiusculo(maiusculo), FCtrl(quebraComCtrl) {
        connect(this, &QPlainTextEdit::textChanged, this, [this] { Ajustar(); });
    }

protected:
    // Enter on its own is ignored and so passes on to the parent widget instead of breaking the
    // line. With FCtrl set, Ctrl+Enter inserts the break through insertPlainText, which fires
    // textChanged, so the break counts towards the limit too.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (!(FCtrl && (e->modifiers() & Qt::ControlModifier))) {
                e->ignore();
                return;
            }
            insertPlainText(QStringLiteral("\n"));
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

private:
    // Works out the permitted text in n and writes it back only when it differs from what is in
    // the box. With a limit of 250 and 300 characters pasted, the first 250 stay.
    void Ajustar() {
        // setPlainText below fires textChanged again and would re-enter this method; the flag
        // makes that inner call return at once.
        if (FAjustando)
            return;
        QString t = toPlainText();
        // Upper case comes before the cut because it can lengthen the text: "ß" becomes "SS".
        // Cutting first could leave more than FLimite characters.
        QString n = FMaiusculo ? t.toUpper() : t;
        if (!FCtrl)
            n.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (n.size() > FLimite)
            n.truncate(FLimite);
        if (n != t) {
            FAjustando = true;
            setPlainText(n);
            // setPlainText leaves the cursor at the start of the text, so without this the next
            // typed letter would land in front of the others.
            moveCursor(QTextCursor::End);
            FAjustando = false;
        }
    }
    int FLimite;
    bool FMaiusculo, FCtrl, FAjustando = false;
};

// The field belongs to pai, which deletes it. It starts read-only, so code that wants typing in it
// must lift that as well as enable it.
QLineEdit* CampoLeitura(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
}

// The range starts at 0, which the checks on the year and the two note numbers treat as "not
// filled in". The spin box itself refuses anything above maximo.
QSpinBox* Numero(QWidget* pai, const char* nome, int maximo) {
    auto* s = new QSpinBox(pai);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(0, maximo);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return s;
}

// Runs f with the confirm and cancel buttons off, both back at the end.
class TBotoesOcupados {
public:
    // Works by scope: the buttons go off here and come back in the destructor, so an early return
    // or an exception restores them too. Both buttons must outlive the guard.
    TBotoesOcupados(QPushButton* a, QPushButton* b) : FA(a), FB(b) {
        FA->setEnabled(false);
        FB->setEnabled(false);
    }
    // The cancel button comes back in every case, so the user can always leave the tab; the
    // confirm button depends on FReabrirConfirma at the moment the scope ends.
    ~TBotoesOcupados() {
        if (FReabrirConfirma)
            FA->setEnabled(true);
        FB->setEnabled(true);
    }
    // Set this to false to keep the confirm button off after the scope ends, for example while it
    // is unknown whether a request took effect.
    bool FReabrirConfirma = true;

private:
    QPushButton* FA;
    QPushButton* FB;
};

}  // namespace

// ---- cancellation ----

TfrmNFEletronicaCancelamento::TfrmNFEletronicaCancelamento(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFEletronicaCancelamento"));
    DefinirTitulo(QStringLiteral("Cancelar NF-e"), false);
    auto* v = new QVBoxLayout(tbsDados);
    auto* nota = new QGroupBox(QString::fromUtf8("Nota fiscal eletrônica"), tbsDados);
    auto* g = new QGridLayout(nota);
    edNumero = CampoLeitura(nota, "edNumero");
    edSerie = CampoLeitura(nota, "edSerie");
    edProtocolo = CampoLeitura(nota, "edProtocolo");
    edProtocolo->setEnabled(false);
    edChave = CampoLeitura(nota, "edChave");
    edChave->setMinimumWidth(360);
    g->addWidget(new QLabel(QString::fromUtf8("Número :"), nota), 0, 0);
    g->addWidget(edNumero, 0, 1);
    g->addWidget(edSerie, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Protocolo :"), nota), 1, 0);
    g->addWidget(edProtocolo, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Chave de acesso :"), nota), 2, 0);
    g->addWidget(edChave, 2, 1, 1, 2);
    chkExtemporaneo = new QCheckBox(QStringLiteral("Cancelamento Extemporaneo"), nota);
    chkExtemporaneo->setObjectName(QStringLiteral("chkExtemporaneo"));
    g->addWidget(chkExtemporaneo, 3, 1, 1, 2);
    v->addWidget(nota);
    auto* just = new QGroupBox(QStringLiteral("Justificativa"), tbsDados);
    auto* j = new QVBoxLayout(just);
    // Upper case, at most 250 characters, and line breaks become spaces, so the reason goes out as
    // a single line.
    edJustificativa = new TTextoLimitado(250, true, false, just);
    edJustificativa->setObjectName(QStringLiteral("edJustificativa"));
    edJustificativa->setMinimumHeight(80);
    j->addWidget(edJustificativa);
    v->addWidget(just, 1);
    btConfirma->setText(QStringLiteral("Enviar"));
    btConfirma->setToolTip(QStringLiteral("Enviar cancelamento (F12)"));
    // Ticking the box opens the protocol for typing, which takes both calls because the field was
    // created read-only and then disabled. Unticking throws away what was typed and puts back
    // FProtocolo; this matters because EnviarCancelamento sends the field's text.
    connect(chkExtemporaneo, &QCheckBox::toggled, this, [this](bool marcado) {
        edProtocolo->setEnabled(marcado);
        edProtocolo->setReadOnly(!marcado);
        if (marcado) {
            edProtocolo->setFocus();
        } else {
            edProtocolo->setText(FProtocolo);
        }
    });
}

// Must run before EnviarCancelamento, which takes the key, XML, amount and flow from the members
// stored here and not from the read-only fields. The flow is held as a shared pointer, so it stays
// alive as long as this form keeps it.
void TfrmNFEletronicaCancelamento::DefinirNota(std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo,
                                               int Serie, int Numero, const QString& Chave,
                                               const QString& Protocolo, const QString& XML,
                                               platform::base::Currency ValorEstorno) {
    FFluxo = std::move(Fluxo);
    FSerie = Serie;
    FIDNFSaida = Numero;
    FChaveNFE = Chave;
    FProtocolo = Protocolo;
    FXML = XML;
    FVL_NotaFiscal = ValorEstorno;
    // Padded with zeros for display only: number 1234 shows as 000001234 and series 1 as 001. The
    // request is built from the integers.
    edNumero->setText(QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0')));
    edSerie->setText(QStringLiteral("%1").arg(Serie, 3, 10, QLatin1Char('0')));
    edProtocolo->setText(Protocolo);
    edChave->setText(Chave);
}

// Checks the input, asks the user, lets the flow cancel the note, then keeps the receipt time and
// protocol it returns. All checks come before the question, so the user is not asked about a
// request that would be refused.
bool TfrmNFEletronicaCancelamento::EnviarCancelamento(framework::TAoProgressoFiscal& Progresso) {
    // Does not return: it throws, and so the lines after each check may rely on the condition
    // having passed. The focus goes to the reason box whichever check failed, as that is the field
    // the user fills in here.
    const auto recusar = [this](const QString& m) {
        edJustificativa->setFocus();
        throw DbError(m);
    };
    const QString justificativa = edJustificativa->toPlainText();
    if (justificativa.trimmed().isEmpty())
        recusar(QStringLiteral("Informe a justificativa do cancelamento."));
    if (FChaveNFE.trimmed().isEmpty())
        recusar(QString::fromUtf8("Chave de acesso da NF-e inválida."));
    if (FProtocolo.trimmed().size() != 15)
        recusar(
            QString::fromUtf8("Número do protocolo inválido, o número do protocolo deve ter "
                              "15 caracteres."));
    if (FXML.trimmed().isEmpty())
        recusar(QString::fromUtf8("XML da NF-e não informado."));
    if (justificativa.size() < 15)
        recusar(QString::fromUtf8("A justificativa deve possuir no mínimo 15 caracteres."));
    // An answer other than mrYes ends here with false, before the buttons are touched or anything
    // is sent.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Cancelamento"),
            QStringLiteral("Deseja realmente cancelar a nota fiscal escolhida?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    // The flow is null until DefinirNota supplies one, and it is dereferenced below.
    if (!FFluxo)
        throw framework::EInvalidOpException(
            QString::fromUtf8("A emissão de NF-e não está disponível nesta janela."));
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = TIdentidadeNFSaida::Criar(FSerie, FIDNFSaida);
    s.Chave = FChaveNFE;
    s.Protocolo = edProtocolo->text();
    s.Justificativa = justificativa;
    s.XML = FXML;
    s.ValorEstorno = FVL_NotaFiscal;
    // Created after the checks and the question, and alive until the method returns, so the
    // buttons are still off while the success message is shown.
    TBotoesOcupados ocupados(btConfirma, btCancela);
    TCancelamentoConsultadoNFSaida r;
    // Records whether the flow reached its last callback and opened the waiting box. Both exits
    // below close the box only in that case, so a failure earlier in the exchange does not close a
    // box that was never opened.
    bool aguardando = false;
    try {
        framework::ExecutarComProgressoFiscal(Progresso, [&] {
            // The lot number is passed as a function, so one is drawn only if the flow asks for
            // it. The last callback announces the database step with a waiting box.
            r = FFluxo->Cancelar(
                s, framework::UsuarioSessao().Nome(), framework::NomeTerminal(),
                [] { return std::int64_t(framework::GetNumeroLote()); },
                [&] {
                    aguardando = true;
                    TMensagemControl::ShowAguardar(QString::fromUtf8(
                        "Gravando nova situação da nota fiscal no banco de dados..."));
                });
        });
    } catch (...) {
        // The waiting box has no scope guard, so it must be closed by hand before the exception
        // goes on; otherwise it would stay over the error the caller shows.
        if (aguardando)
            TMensagemControl::FecharAguardar();
        throw;
    }
    if (aguardando)
        TMensagemControl::FecharAguardar();
    // From here FProtocolo holds the protocol the flow returned, no longer the one given to
    // DefinirNota, and DtHrRecebimento gives the time of receipt.
    FDtHrRecebimento = r.RecebidoEm;
    FProtocolo = r.Protocolo;
    TMensagemControl::ShowInformacao(QStringLiteral("Cancelamento"),
                                     QStringLiteral("Cancelamento efetuado com sucesso!"));
    return true;
}

// ---- inutilização ----

TfrmNFEletronicaInutilizacao::TfrmNFEletronicaInutilizacao(TCriarSessaoNFe CriarSessao,
                                                           QWidget* parent,
                                                           const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent),
      FCriarSessao(std::move(CriarSessao)),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFEletronicaInutilizacao"));
    DefinirTitulo(QString::fromUtf8("Inutilização de numeração"), false);
    auto* v = new QVBoxLayout(tbsDados);
    pgInutilizacao = new QTabWidget(tbsDados);
    pgInutilizacao->setObjectName(QStringLiteral("pgInutilizacao"));
    auto* pagina = new QWidget(pgInutilizacao);
    auto* pv = new QVBoxLayout(pagina);
    auto* dados = new QGroupBox(QString::fromUtf8(" Dados da inutilização "), pagina);
    auto* g = new QGridLayout(dados);
    edAno = Numero(dados, "edAno", 9999);
    edSerie = Numero(dados, "edSerie", 999);
    // A spin box shows its special text at its minimum, so series 0 appears blank. The value is
    // still 0 and is sent as such, since ValidarInutilizacao does not check the series.
    edSerie->setSpecialValueText(QStringLiteral(" "));
    edNumeroInicial = Numero(dados, "edNumeroInicial", 999999999);
    edNumeroFinal = Numero(dados, "edNumeroFinal", 999999999);
    edJustificativa = new TTextoLimitado(250, true, false, dados);
    edJustificativa->setObjectName(QStringLiteral("edJustificativa"));
    edJustificativa->setMinimumHeight(70);
    g->addWidget(new QLabel(QStringLiteral("Ano :"), dados), 0, 0);
    g->addWidget(edAno, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Série :"), dados), 0, 2);
    g->addWidget(edSerie, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Número inicial :"), dados), 1, 0);
    g->addWidget(edNumeroInicial, 1, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Número final :"), dados), 1, 2);
    g->addWidget(edNumeroFinal, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Justificativa :"), dados), 2, 0);
    g->addWidget(edJustificativa, 2, 1, 1, 3);
    pv->addWidget(dados);
    auto* aviso = new QLabel(
        QString::fromUtf8(
            "A inutilização de número de NF-e tem a finalidade de permitir que o emissor "
            "comunique à SEFAZ, até o décimo dia do mês subseqüente, os números de NF-e que não "
            "serão utilizados em razão de ter ocorrido uma quebra de seqüência da numeração da "
            "NF-e. A inutilização de número só é possível caso a numeração ainda não tenha sido "
            "utilizada em nenhuma NF-e (autorizada, cancelada ou denegada). "),
        pagina);
    aviso->setWordWrap(true);
    pv->addWidget(aviso);
    pv->addStretch(1);
    pgInutilizacao->addTab(pagina, QString::fromUtf8("Inutilização"));
    auto* realizadas = new QWidget(pgInutilizacao);
    auto* rv = new QVBoxLayout(realizadas);
    auto* ultimas = new QGroupBox(QString::fromUtf8(" Últimas inutilizações "), realizadas);
    auto* ug = new QGridLayout(ultimas);
    edFiltroAno = Numero(ultimas, "edFiltroAno", 9999);
    ug->addWidget(new QLabel(QStringLiteral("Ano :"), ultimas), 0, 0);
    ug->addWidget(edFiltroAno, 0, 1);
    ug->setColumnStretch(2, 1);
    gridInutilizacoes = new platform::ui::TGradeDados(Inutilizacoes, ultimas);
    gridInutilizacoes->setObjectName(QStringLiteral("gridInutilizacoes"));
    gridInutilizacoes->DefinirColunas({{"DT_CADASTRO", QStringLiteral("Cadastro"), 90},
                                       {"DTHR_RECEBIMENTO", QStringLiteral("Recebimento"), 130},
                                       {"PROTOCOLO", QStringLiteral("Protocolo"), 120},
                                       {"SERIE", QString::fromUtf8("Série"), 50},
                                       {"NUMERO_INICIAL", QString::fromUtf8("Número Inicial"), 100},
                                       {"NUMERO_FINAL", QString::fromUtf8("Número Final"), 100},
                                       {"JUSTIFICATIVA", QStringLiteral("Justificativa"), 260}});
    ug->addWidget(gridInutilizacoes, 1, 0, 1, 3);
    rv->addWidget(ultimas, 1);
    pgInutilizacao->addTab(realizadas, QString::fromUtf8("Inutilizações realizadas"));
    v->addWidget(pgInutilizacao, 1);
    btConfirma->setText(QStringLiteral("Enviar"));
    btConfirma->setToolTip(QString::fromUtf8("Enviar inutilização (F12)"));
    const int ano = QDate::currentDate().year();
    // Both years are set before the signal is connected, so building the form does not query the
    // database. The list stays empty until CarregarRealizadas is called or the filter year
    // changes.
    edAno->setValue(ano);
    edFiltroAno->setValue(ano);
    // Runs at each change of the filter year. The exception is caught here because Qt does not
    // support exceptions leaving a slot, and there is no caller to show it.
    connect(edFiltroAno, &QSpinBox::valueChanged, this, [this] {
        try {
            CarregarRealizadas();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

// Fills the table for the filter year and then has the grid reread it; the grid was built on this
// same table, so the order matters.
void TfrmNFEletronicaInutilizacao::CarregarRealizadas() {
    CarregarInutilizacoes(Inutilizacoes, edFiltroAno->value(), FDefinicao);
    gridInutilizacoes->Recarregar();
}

// Stops at the first bad field, focuses it and throws. A range from 10 to 9 is refused, while 10
// to 10 passes and covers a single number.
void TfrmNFEletronicaInutilizacao::ValidarInutilizacao() {
    // The fields sit on the first page; if the list of past ranges were in front, the focus set by
    // a refusal would go to a field the user cannot see.
    pgInutilizacao->setCurrentIndex(0);
    const auto recusar = [](QWidget* campo, const QString& m) {
        campo->setFocus();
        throw DbError(m);
    };
    if (edAno->value() < 1)
        recusar(edAno, QStringLiteral("Informe o ano."));
    if (edNumeroInicial->value() < 1)
        recusar(edNumeroInicial, QString::fromUtf8("Informe o número inicial."));
    if (edNumeroFinal->value() < 1)
        recusar(edNumeroFinal, QString::fromUtf8("Informe o número final."));
    if (edNumeroFinal->value() < edNumeroInicial->value())
        recusar(edNumeroFinal,
                QString::fromUtf8("O número final deve ser maior ou igual ao inicial."));
    if (edJustificativa->toPlainText().trimmed().isEmpty())
        recusar(edJustificativa, QString::fromUtf8("Informe a justificativa da inutilização."));
}

// Returns false only when the user declines; a refusal by the service and a failed exchange both
// throw. It validates by itself, so the caller need not call ValidarInutilizacao first.
bool TfrmNFEletronicaInutilizacao::EnviarInutilizacao(framework::TAoProgressoFiscal& Progresso) {
    ValidarInutilizacao();
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Inutilização"),
            QString::fromUtf8("Deseja realmente inutilizar a numeração de nota fiscal informada?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    // The fields are copied once, so the numbers sent to the service and the numbers recorded
    // afterwards are the same even if a field changes during the exchange.
    const int ano = edAno->value();
    const int inicial = edNumeroInicial->value();
    const int final_ = edNumeroFinal->value();
    const int serie = edSerie->value();
    const QString justificativa = edJustificativa->toPlainText();
    QString cnpj;
    // Read before the buttons go off, so a failure here leaves "Enviar" usable.
    LerDocumentoEmitente(cnpj, FDefinicao);
    TBotoesOcupados ocupados(btConfirma, btCancela);
    // "Enviar" comes back only after an answer: a failed exchange or recording keeps it off
    // until the tab is opened again.
    ocupados.FReabrirConfirma = false;
    // The factory given to the constructor has priority; without one, a session is configured from
    // FDefinicao. The session lives until the method returns, which ws and r below depend on, as
    // both refer into it.
    std::unique_ptr<TSessaoNFeFx> sessao =
        FCriarSessao ? FCriarSessao() : TSessaoNFeFx::CriarConfigurada(FDefinicao);
    auto& ws = sessao->FxNFe.WebServices();
    framework::TAoProgressoFiscal anterior = sessao->AoProgresso;
    try {
        framework::ExecutarComProgressoFiscal(Progresso, [&] {
            sessao->AoProgresso = Progresso;
            ws.Inutiliza(cnpj, justificativa, ano, 55, serie, inicial, final_);
        });
    } catch (const std::exception&) {
        // Put back here as well as after the block, because the rethrow below leaves the method
        // without reaching the other line.
        sessao->AoProgresso = anterior;
        // The component raises on a refusal too: an answer with its status is a refusal, no
        // answer at all is a failed exchange.
        if (ws.Inutilizacao().cStat <= 0)
            throw;
    }
    sessao->AoProgresso = anterior;
    const auto& r = ws.Inutilizacao();
    // Only 102 counts as accepted. Any other status above 0 is a definite answer, so "Enviar"
    // comes back for a corrected attempt and the code and reason go into the exception.
    if (r.cStat != 102) {
        ocupados.FReabrirConfirma = true;
        throw DbError(QString::fromUtf8("Código: %1\r\nMotivo: %2").arg(r.cStat).arg(r.xMotivo));
    }
    // FReabrirConfirma is still false here. If the recording throws, the range is already accepted
    // by the service, and the disabled button stops the same range from being sent a second time.
    GravarInutilizacaoNFe(ano, inicial, final_, r.dhRecbto, r.Protocolo, justificativa, serie,
                          FDefinicao);
    ocupados.FReabrirConfirma = true;
    TMensagemControl::ShowInformacao(QString::fromUtf8("Inutilização"),
                                     QString::fromUtf8("Inutilização da numeração efetuada com "
                                                       "sucesso."));
    return true;
}

// ---- correction letter ----

TfrmNFEletronicaCartaCorrecao::TfrmNFEletronicaCartaCorrecao(TCriarSessaoNFe CriarSessao,
                                                             QWidget* parent,
                                                             const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent),
      FCriarSessao(std::move(CriarSessao)),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFEletronicaCartaCorrecao"));
    DefinirTitulo(QString::fromUtf8("Carta de correção"), false);
    auto* v = new QVBoxLayout(tbsDados);
    for (const char* t :
         {"A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de "
          "dezembro de 1970 e pode ser utilizada para regularização de erro ocorrido na emissão "
          "de documento fiscal, desde que o erro não esteja relacionado com:",
          "I - as variáveis que determinam o valor do imposto tais como: base de cálculo, "
          "alíquota, diferença de preço, quantidade, valor da operação ou da prestação;\r\nII - "
          "a correção de dados cadastrais que implique mudança do remetente ou do "
          "destinatário;\r\nIII - a data de emissão ou de saída.",
          "O registro de uma nova Carta de Correção substituiu a Carta de Correção anterior, "
          "assim a nova Carta de Correção deve conter todas as correções a serem consideradas."}) {
        // The texts carry Windows line ends, and a label needs only the line feed to break a line.
        auto* l = new QLabel(QString::fromUtf8(t).replace(QStringLiteral("\r\n"), "\n"), tbsDados);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    auto* g = new QGridLayout;
    // Read-only because the sequence is not the user's choice: DefinirNota works it out from the
    // last letter. The range is narrowed to start at 1, as 0 is no valid sequence here.
    edSequencia = Numero(tbsDados, "edSequencia", 20);
    edSequencia->setMinimum(1);
    edSequencia->setReadOnly(true);
    edDataHora = CampoLeitura(tbsDados, "edDataHora");
    g->addWidget(new QLabel(QString::fromUtf8("Sequência"), tbsDados), 0, 0);
    g->addWidget(edSequencia, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data e Hora do Evento"), tbsDados), 0, 2);
    g->addWidget(edDataHora, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Correção *"), tbsDados), 1, 0);
    // Unlike the reason boxes, this one keeps the case as typed and accepts line breaks, up to
    // 1000 characters in all.
    edCorrecao = new TTextoLimitado(1000, false, true, tbsDados);
    edCorrecao->setObjectName(QStringLiteral("edCorrecao"));
    edCorrecao->setMinimumHeight(110);
    edCorrecao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->addWidget(edCorrecao, 1, 1, 1, 3);
    v->addLayout(g, 1);
    auto* rodape = new QLabel(QString::fromUtf8("Mínimo de 15 caracteres e máximo de 1000 "
                                                "caracteres, utilize Ctrl+ENTER para quebrar a "
                                                "linha."),
                              tbsDados);
    rodape->setWordWrap(true);
    v->addWidget(rodape);
    btConfirma->setText(QStringLiteral("Enviar"));
    btConfirma->setToolTip(QString::fromUtf8("Enviar carta de correção (F12)"));
}

// Must run before Enviar, which takes the note's identity, key, XML and event time from here. It
// reads the database, so it can throw.
void TfrmNFEletronicaCartaCorrecao::DefinirNota(int IdNFSaida, int Serie, const QString& Chave,
                                                const QString& XML) {
    FIdNFSaida = IdNFSaida;
    FSerie = Serie;
    FChave = Chave;
    FXML = XML;
    const TCartaCorrecao ultima = TNFEletronica(FDefinicao).GetCCeUltima(IdNFSaida, Serie);
    // The event time is fixed when the note is set, not when the letter is sent, so the time on
    // screen is the same one that goes into the event and into the record.
    FDataHora = QDateTime::currentDateTime();
    edDataHora->setText(FDataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    edCorrecao->setPlainText(ultima.TextoCarta);
    // If the last letter had sequence 2, this one gets 3. Its text is proposed again above because
    // a new letter replaces the previous one and must repeat every correction still wanted.
    edSequencia->setValue(ultima.Sequencia + 1);
}

// Loads the note's XML into a session, attaches one correction event, sends it and records the
// result. It asks for no confirmation, and every failure leaves as an exception, so a normal
// return means the letter was accepted and recorded.
void TfrmNFEletronicaCartaCorrecao::Enviar(framework::TAoProgressoFiscal& Progresso) {
    // Refuses a second call while one is still running, should the caller get here again during
    // the exchange.
    if (FEnviando)
        throw DbError(QString::fromUtf8("O envio da carta de correção já está em andamento."));
    const QString texto = edCorrecao->toPlainText();
    if (texto.size() < 15)
        throw DbError(
            QString::fromUtf8("O texto da carta de correção deve ter ao menos 15 caracteres."));
    QString cnpj;
    LerDocumentoEmitente(cnpj, FDefinicao);
    // Set only after the checks above, which may throw before fim exists to clear it; otherwise
    // the form would refuse every later send.
    FEnviando = true;
    TBotoesOcupados ocupados(btConfirma, btCancela);
    // Clears the flag on every way out. Locals are destroyed in reverse order, so the flag is
    // already false when ocupados enables the buttons again.
    struct TFimEnvio {
        bool& f;
        ~TFimEnvio() { f = false; }
    } fim{FEnviando};
    std::unique_ptr<TSessaoNFeFx> sessao =
        FCriarSessao ? FCriarSessao() : TSessaoNFeFx::CriarConfigurada(FDefinicao);
    // One number for the whole operation: it goes into the batch, into the send call and into the
    // record, which ties the stored event to what was sent.
    const std::int64_t lote = framework::GetNumeroLote();
    auto& nfe = sessao->FxNFe;
    nfe.NotasFiscais().Clear();
    // A false result, an exception from the loader and an XML with no note in it all end in the
    // same message below.
    bool carregou = false;
    try {
        carregou = nfe.NotasFiscais().LoadFromString(FXML) && nfe.NotasFiscais().Count() > 0;
    } catch (const std::exception&) {
        carregou = false;
    }
    if (!carregou)
        throw framework::EInvalidOpException(QString::fromUtf8(
            "Não foi possível carregar o XML da Nota Fiscal Eletrônica correspondente!"));
    auto& eventos = nfe.EventoNFe();
    // The session may come from the caller's factory, so earlier events are dropped and the batch
    // holds just this letter.
    eventos.Evento.Clear();
    eventos.idLote = lote;
    auto& ev = eventos.Evento.New().InfEvento;
    ev.chNFe = FChave;
    ev.CNPJ = cnpj;
    ev.dhEvento = platform::base::DateTimeToTDateTime(FDataHora);
    ev.tpEvento = dfe::TFxTipoEvento::teCCe;
    ev.nSeqEvento = edSequencia->value();
    ev.detEvento.xCorrecao = texto;
    // The letter's conditions of use, in the schema's own words.
    ev.detEvento.SetxCondUso(QStringLiteral(
        "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de "
        "15 de dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na "
        "emissao de documento fiscal, desde que o erro nao esteja relacionado com: I - as "
        "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
        "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
        "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de "
        "emissao ou de saida."));
    bool enviado = false;
    QString falha;
    // The exception is caught inside the callback and kept as text, so the code below can combine
    // it with whatever the service answered.
    framework::ExecutarComProgressoFiscal(Progresso, [&] {
        sessao->AoProgresso = Progresso;
        try {
            enviado = nfe.EnviarEvento(lote);
        } catch (const std::exception& e) {
            falha = platform::db::ErrorText(e);
        }
    });
    // Removes the caller's progress callback from the session once the exchange is over, so
    // nothing later in this method reports through it.
    sessao->AoProgresso = {};
    auto& ret = nfe.WebServices().EnvEvento().EventoRetorno();
    // Covers a send that returned false or threw. The service's reason is preferred, and the
    // exception's text fills in when the answer has none.
    if (!enviado)
        throw DbError(QString::fromUtf8("Ocorreram erros ao enviar a Carta de Correção:\r\nLote: "
                                        "%1\r\nAmbiente: %2\r\nOrgao: %3\r\n\r\nStatus: %4\r\n"
                                        "Motivo: %5")
                          .arg(ret.idLote)
                          .arg(dfe::TipoAmbienteToStr(ret.tpAmb))
                          .arg(ret.cOrgao)
                          .arg(ret.cStat)
                          .arg(ret.xMotivo.isEmpty() ? falha : ret.xMotivo));
    // The batch and the event have separate statuses, and a batch can be received while its event
    // is refused. When the answer holds an event, its status and reason decide; the batch's are
    // used only when there is none.
    const int status = ret.retEvento.Count() > 0 ? ret.retEvento[0].cStat : ret.cStat;
    const QString motivo = ret.retEvento.Count() > 0 ? ret.retEvento[0].xMotivo : ret.xMotivo;
    // 135 and 136 are the two statuses taken as success; with any other, nothing is recorded and
    // the code and reason go to the caller.
    if (status != 135 && status != 136)
        throw DbError(QString::fromUtf8("Ocorreu o seguinte erro ao enviar a carta de correção:"
                                        "\r\nCódigo:%1\r\nMotivo: %2")
                          .arg(status)
                          .arg(motivo));
    const auto& item = ret.retEvento[0];
    // Recorded only after acceptance, with the service's own XML, protocol and registration time
    // beside the text, lot, event time and sequence that were sent. If this throws, the success
    // message is not shown although the service already holds the letter.
    RegistrarEventoNFSaida(TIdentidadeNFSaida::Criar(FSerie, FIdNFSaida), QStringLiteral("CCE"),
                           QString::fromUtf8("Carta de Correção"), QString::fromUtf8(item.XML),
                           texto, item.xMotivo, item.cStat, item.nProt,
                           platform::base::TDateTimeToDateTime(item.dhRegEvento),
                           QString::number(lote), FDataHora, edSequencia->value(), FDefinicao);
    TMensagemControl::ShowInformacao(QString::fromUtf8("Carta de Correção"),
                                     QString::fromUtf8("Carta de correção enviada com sucesso!"));
}

}  // namespace invoicing
