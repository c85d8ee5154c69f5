/*
 * Sends an NF-e, or an event of one, by e-mail from a dialog tab. The constructor proposes the
 * format and the options from the settings, and DefinirDados then supplies the XML and the
 * addresses, which has to happen before Enviar. Enviar loads the XML into a session of its own and
 * takes the event path when event XML was given, or the note path otherwise. The options used are
 * written back to the INI settings, so they are proposed the next time.
 */
#include "invoicing/telas/ui/frm_nfeletronica_email.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace invoicing {

using framework::TMensagemControl;

// Returns the message body with one list entry per line; empty entries become blank lines. The
// note's data comes from the loaded XML, while the portal address and the support contacts come
// from the INI settings. The authorisation date, protocol and access key are read from procNFe,
// not from the note's own fields.
QStringList CorpoEmailNFe(const dfe::nfe::TNFe& nfe) {
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    // The issue date is held as a TDateTime number and has to be converted before it is formatted;
    // 10 March 2026 gives "10/03/2026".
    const QString emissao =
        platform::base::TDateTimeToDateTime(nfe.Ide.dEmi).toString(QStringLiteral("dd/MM/yyyy"));
    // The number is padded to 9 digits and the series to 3, so note 42 of series 1 reads
    // "000000042" and "001".
    return {QStringLiteral("Prezados,"),
            QString(),
            QString::fromUtf8("Vocês estão recebendo o arquivo XML referente a seguinte nota "
                              "fiscal eletrônica:"),
            QString::fromUtf8("Número:") +
                QStringLiteral("%1").arg(nfe.Ide.nNF, 9, 10, QLatin1Char('0')),
            QString::fromUtf8("Série: ") +
                QStringLiteral("%1").arg(nfe.Ide.serie, 3, 10, QLatin1Char('0')),
            QString::fromUtf8("Data de Emissão: ") + emissao,
            QStringLiteral("Emitente: ") + nfe.Emit.xNome,
            QString::fromUtf8("Destinatário: ") + nfe.Dest.xNome,
            QString(),
            QStringLiteral("Autorizada em: ") +
                nfe.procNFe.dhRecbto.toString(QStringLiteral("dd/MM/yyyy")),
            QString::fromUtf8("Número do protocolo: ") + nfe.procNFe.nProt,
            QStringLiteral("Chave de acesso: ") + nfe.procNFe.chDFe,
            QString(),
            QString::fromUtf8("Além disso, junto a mercadoria seguirá o DANFE (Documento Auxiliar "
                              "da Nota Fiscal Eletrônica), impresso em papel que acompanha o "
                              "transporte das mesmas."),
            QString(),
            QString::fromUtf8("O arquivo XML anexado deve ser armazenado eletronicamente por sua "
                              "empresa pelo prazo de 05 (cinco) anos, conforme previsto na "
                              "legislação tributária Artigo. 173 do Código Tributário Nacional "
                              "e § 4º da Lei 5.172 de 25/10/1966."),
            QString(),
            QString::fromUtf8("O DANFE em papel pode ser arquivado para apresentação ao fisco "
                              "quando solicitado. Todavia, se sua empresa também for emitente de "
                              "NF-e, o arquivamento eletrônico do XML de seus fornecedores é "
                              "obrigatório, sendo passível de fiscalização."),
            QString(),
            QString::fromUtf8("Para se certificar que esta NF-e é válida, queira por favor "
                              "consultar sua autenticidade no portal nacional da nota fiscal "
                              "eletrônica em ") +
                ini.PortalNacionalNFe() +
                QString::fromUtf8(", utilizando a chave de acesso contida no DANFE."),
            QString(),
            QString(),
            QStringLiteral("Atenciosamente,"),
            QString(),
            nfe.Emit.xNome,
            nfe.Emit.EnderEmit.xMun + QStringLiteral("/") + nfe.Emit.EnderEmit.UF,
            framework::FormatarTelefone(nfe.Emit.EnderEmit.fone),
            QString(),
            QString(),
            QString(),
            QString(30, QLatin1Char('-')),
            QStringLiteral("Enviado automaticamente por:"),
            QString(),
            QStringLiteral("Morlan - Davudezoz Ovodivire"),
            ini.EmailSuporte(),
            ini.SiteSuporte(),
            ini.FoneSuporte(),
            QString()};
}

// CriarSessao may be empty, in which case Enviar builds a session from Definicao. The same
// Definicao gives the proposed orientation here and the SMTP check later.
TfrmNFEletronicaEnviarEmail::TfrmNFEletronicaEnviarEmail(
    std::function<std::unique_ptr<TSessaoNFeFx>()> CriarSessao, QWidget* parent,
    const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent),
      FCriarSessao(std::move(CriarSessao)),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFEletronicaEnviarEmail"));
    SetTudoMaisculo(false);
    DefinirTitulo(QStringLiteral("Enviar nota fiscal por e-mail"), false);
    auto* g = new QGridLayout(tbsDados);
    // Turns what the user types into lower case. textEdited is not emitted by setText, so the
    // handler does not call itself, and addresses set by DefinirDados keep their case. setText
    // moves the cursor to the end, hence the saved position: typing "B" inside "ac" gives "aBc"
    // with the cursor at 2, and after the change it is at 2 again.
    const auto minusculo = [](QLineEdit* e) {
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int p = e->cursorPosition();
            e->setText(t.toLower());
            e->setCursorPosition(p);
        });
    };
    edDestinatario = new QLineEdit(tbsDados);
    edDestinatario->setObjectName(QStringLiteral("edDestinatario"));
    edDestinatario->setMinimumWidth(360);
    minusculo(edDestinatario);
    edTransportadora = new QLineEdit(tbsDados);
    edTransportadora->setObjectName(QStringLiteral("edTransportadora"));
    minusculo(edTransportadora);
    lbTransportadora = new QLabel(QStringLiteral("email transportadora"), tbsDados);
    g->addWidget(new QLabel(QString::fromUtf8("email destinatário"), tbsDados), 0, 0);
    g->addWidget(edDestinatario, 0, 1);
    g->addWidget(lbTransportadora, 1, 0);
    g->addWidget(edTransportadora, 1, 1);
    chkAnexarPDF = new QCheckBox(QStringLiteral("Anexar o arquivo PDF do DANFE?"), tbsDados);
    chkAnexarPDF->setObjectName(QStringLiteral("chkAnexarPDF"));
    chkConfirmarLeitura =
        new QCheckBox(QString::fromUtf8("Requisitar a confirmação de leitura?"), tbsDados);
    chkConfirmarLeitura->setObjectName(QStringLiteral("chkConfirmarLeitura"));
    g->addWidget(chkAnexarPDF, 2, 1);
    g->addWidget(chkConfirmarLeitura, 3, 1);
    lbFormato = new QLabel(QStringLiteral("Formato do DANFE"), tbsDados);
    // Both radio buttons have tbsDados as parent, which is enough for Qt to make them exclude each
    // other without a button group.
    rbRetrato = new QRadioButton(QStringLiteral("Retrato"), tbsDados);
    rbRetrato->setObjectName(QStringLiteral("rbRetrato"));
    rbPaisagem = new QRadioButton(QStringLiteral("Paisagem"), tbsDados);
    rbPaisagem->setObjectName(QStringLiteral("rbPaisagem"));
    auto* formatos = new QHBoxLayout;
    formatos->addWidget(rbRetrato);
    formatos->addWidget(rbPaisagem);
    formatos->addStretch(1);
    g->addWidget(lbFormato, 4, 0);
    g->addLayout(formatos, 4, 1);
    g->setRowStretch(5, 1);
    btConfirma->setText(QStringLiteral("Enviar"));
    btConfirma->setToolTip(QStringLiteral("Enviar nota fiscal por e-mail (F12)"));

    // Spaces and case are ignored here, so " p " selects landscape. Any other value, an empty one
    // included, selects portrait, so one of the two is always checked.
    const QString orientacao = dfe::OrientacaoDANFEProposta(FDefinicao);
    (orientacao.trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0 ? rbPaisagem
                                                                                : rbRetrato)
        ->setChecked(true);
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    chkAnexarPDF->setChecked(ini.AnexarPDF());
    chkConfirmarLeitura->setChecked(ini.ConfirmarLeitura());
}

// Stores what Enviar will send and fills in the addresses. Non-blank event XML turns the tab into
// its event form; Enviar applies the same trimmed test, so what is shown and what is sent agree.
void TfrmNFEletronicaEnviarEmail::DefinirDados(const QString& XML, const QString& XMLEvento,
                                               const QString& Destinatario,
                                               const QString& Transportadora) {
    FXML = XML;
    FXMLEvento = XMLEvento;
    edDestinatario->setText(Destinatario);
    edTransportadora->setText(Transportadora);
    if (!FXMLEvento.trimmed().isEmpty()) {
        DefinirTitulo(QStringLiteral("Enviar evento por e-mail"), false);
        // An event has no carrier copy and no DANFE to format or attach. The read-receipt option
        // stays visible because it applies to both kinds of message.
        for (QWidget* w :
             std::initializer_list<QWidget*>{lbTransportadora, edTransportadora, chkAnexarPDF,
                                             lbFormato, rbRetrato, rbPaisagem})
            w->hide();
    }
}

// Returns true after a successful send and false once an error has been shown to the user. A
// missing recipient or missing SMTP settings raise DbError instead, before any button is disabled,
// so the caller has to handle that exception.
bool TfrmNFEletronicaEnviarEmail::Enviar(framework::TAoProgressoFiscal& Progresso) {
    const QString para = edDestinatario->text().trimmed();
    if (para.isEmpty()) {
        // The focus moves before the exception leaves, so the user is back in the field to be
        // filled.
        edDestinatario->setFocus();
        throw platform::db::DbError(QString::fromUtf8("Destinatário da mensagem não informado."));
    }
    if (!dfe::ServidorSMTPConfigurado(FDefinicao))
        throw platform::db::DbError(QString::fromUtf8(
            "Configurações para o envio de e-mail ainda não foram feitas, verifique."));
    // Both buttons are off for the whole send, so it can neither be started twice nor cancelled
    // halfway.
    btConfirma->setEnabled(false);
    btCancela->setEnabled(false);
    // The destructor turns the buttons on again on every way out: success, a shown error or an
    // exception that no handler here catches. As it lives at function level, they stay off while
    // the final message is open.
    struct TReabrir {
        QPushButton* a;
        QPushButton* b;
        ~TReabrir() {
            a->setEnabled(true);
            b->setEnabled(true);
        }
    } reabrir{btConfirma, btCancela};
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    try {
        // A supplied factory takes precedence over the session configured from FDefinicao.
        std::unique_ptr<TSessaoNFeFx> sessao =
            FCriarSessao ? FCriarSessao() : TSessaoNFeFx::CriarConfigurada(FDefinicao);
        auto& nfe = sessao->FxNFe;
        nfe.NotasFiscais().Clear();
        // A load that reports success but yields no note is treated as a failure too, because
        // Items(0) is used further down. The note is required even when only an event is sent.
        if (!nfe.NotasFiscais().LoadFromString(FXML) || nfe.NotasFiscais().Count() == 0)
            throw platform::db::DbError(
                QString::fromUtf8("Não foi possível carregar o XML da nota para envio."));
        // The choice is saved once the note has loaded and before the send, so it is remembered
        // even if the send then fails.
        ini.SetConfirmarLeitura(chkConfirmarLeitura->isChecked());
        sessao->DIZeVavi.message().requestReadReceipt = chkConfirmarLeitura->isChecked();
        // The separator is added at the end because filePath() returns the folder without one.
        sessao->FxNFeDANFeRL1.SetPathPDF(
            QDir(framework::PastaPrograma()).filePath(QStringLiteral("PDF")) + QDir::separator());
        if (!FXMLEvento.trimmed().isEmpty()) {
            // Events already in the component are dropped, so the count checked below is that of
            // the XML just read.
            nfe.EventoNFe().Evento.Clear();
            if (!nfe.EventoNFe().LerXMLFromString(FXMLEvento) ||
                nfe.EventoNFe().Evento.Count() == 0)
                throw platform::db::DbError(
                    QString::fromUtf8("Não foi possível carregar o XML do evento para envio."));
            // The attachment is the stored procEventoNFe, as authorised; left empty, the
            // component would attach a request rebuilt from the loaded event instead.
            nfe.EventoNFe().XmlEnvio = FXMLEvento;
            framework::ExecutarComProgressoFiscal(Progresso, [&] {
                // The callback is handed to the session inside the progress run and before the
                // send, so the send can report through it.
                sessao->AoProgresso = Progresso;
                nfe.EnviarEmailEvento(para, QStringLiteral("NF-e - Evento"));
            });
        } else {
            // Saved on the note path alone: for an event the box is hidden, and the stored
            // preference must not change.
            ini.SetAnexarPDF(chkAnexarPDF->isChecked());
            // This tab offers portrait and landscape only, so the label format is switched off
            // explicitly.
            sessao->FxNFeDANFeRL1.Etiqueta = false;
            sessao->FxNFeDANFeRL1.SetTipoDANFE(rbPaisagem->isChecked()
                                                   ? dfe::TFxTipoImpressao::tiPaisagem
                                                   : dfe::TFxTipoImpressao::tiRetrato);
            // Holds one address or none; a blank carrier field must not become an empty copy
            // recipient.
            QStringList copias;
            if (!edTransportadora->text().trimmed().isEmpty())
                copias << edTransportadora->text().trimmed();
            // The list was cleared before loading, so item 0 is a note from FXML. The reference
            // points into the session, which lives until the end of the try block.
            auto& nota = nfe.NotasFiscais().Items(0);
            const QString assunto =
                QString::fromUtf8("Nota Fiscal eletrônica: ") + nota.NFe().Emit.xNome;
            const QStringList corpo = CorpoEmailNFe(nota.NFe());
            framework::ExecutarComProgressoFiscal(Progresso, [&] {
                sessao->AoProgresso = Progresso;
                // The check box is read again here, so the attachment follows the same value that
                // was just saved.
                nota.EnviarEmail(para, assunto, corpo, chkAnexarPDF->isChecked(), copias, {}, {},
                                 true);
            });
        }
    } catch (const platform::db::DbError& e) {
        // The load failures raised above end here as well, so the user sees them in the same box
        // as a send error instead of the caller receiving them.
        TMensagemControl::ShowErro(
            QString::fromUtf8("Ocorreu o seguinte erro ao enviar a nota eletrônica:\r\n") +
            platform::db::ErrorText(e));
        return false;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Ocorreu o seguinte erro ao enviar a nota eletrônica:\r\n") +
            platform::db::ErrorText(e));
        return false;
    }
    // Reached only when neither branch raised an exception; the caller gets true after the user
    // has closed the message.
    TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                     QStringLiteral("Enviado com sucesso!"));
    return true;
}

}  // namespace invoicing
