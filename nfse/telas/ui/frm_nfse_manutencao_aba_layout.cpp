// The NFS-e list's layout: its columns and their texts and colours, the filter panel and its
// commands as one table placed on the bars.
#include "framework/common/core/basico.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"
#include "nfse/editor/store/sessao_rps.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/procura_cliente.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QToolBar>

namespace nfse {

namespace {

// Builds the tab's visible parts: the grid's columns with their text and colour callbacks, the
// filter panel, and the commands. The callbacks capture the tab and read Lista each time the grid
// asks, so they follow the current rows without being set again. The commands come from one local
// table used twice: first to create the actions and fill the tab's members, then, once they are
// placed on the bars, to connect the clicks. The actions start disabled and depend on the tab's
// later state refresh.
const QColor kCorEmitida(23, 100, 71);
const QColor kCorCancelada(171, 40, 54);

// Source literals are UTF-8; decoding them explicitly keeps the accents whatever the system's
// locale.
QString U(const char* texto) {
    return QString::fromUtf8(texto);
}

}  // namespace

// Each column gives the field name, the title and the width. ID_CLIENTE shows the name found in
// the customer catalogue, while CLI_RAZAOSOCIAL shows the value held by the row itself.
void TfrmNFSeManutencaoAba::ConstruirGrade() {
    gridDados->DefinirColunas({{"ID_RPS", QStringLiteral("Nu. RPS"), 70},
                               {"ID_NFSE", QStringLiteral("#NFS-e"), 70},
                               {"DTHR_CADASTRO", QStringLiteral("Dt. Hr. Cadastro"), 120},
                               {"DTHR_EMISSAO", QString::fromUtf8("Dt. Hr. Emissão"), 120},
                               {"VLR_LIQUIDO", QStringLiteral("Total"), 90},
                               {"ID_CLIENTE", QStringLiteral("Cliente"), 200},
                               {"CLI_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 220},
                               {"CLI_CNPJCPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"DTHR_CANCELAMENTO", QStringLiteral("Cancelamento"), 120}});
    DefinirSelecaoMultipla(true);
    // Fields without a rule here get an empty string. A handled field that has no value returns a
    // single space instead, which keeps "show blank" distinct from "no text given".
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        const QString nome = Lista.FieldDef(Campo).name;
        // The prefix covers the registration, issue and cancellation columns: 1 August 2025 at
        // 14:05 becomes 01/08/2025 14:05.
        if (nome.startsWith(QLatin1String("DTHR_")))
            return v.isNull() ? QStringLiteral(" ")
                              : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        if (nome == QLatin1String("CLI_CNPJCPF"))
            return v.toString().trimmed().isEmpty()
                       ? QStringLiteral(" ")
                       : framework::FormatarDocumentoCadastro(v.toString());
        if (nome == QLatin1String("ID_CLIENTE")) {
            // The reading session may be absent; the cell is then blank and the catalogue is not
            // touched.
            if (v.isNull() || !FSessaoLeitura)
                return QStringLiteral(" ");
            const auto& clientes = FSessaoLeitura->Catalogo(TCatalogoRPS::crTomadores);
            const int codigo = clientes.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
            const int nomeCliente = clientes.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
            // A missing catalogue field gives a negative index and skips the loop. The scan runs
            // for each cell text asked for, so its cost grows with the catalogue; the first match
            // wins.
            for (int n = 0; codigo >= 0 && nomeCliente >= 0 && n < clientes.RecordCount(); ++n)
                if (clientes.ValueAt(n, codigo).toInt() == v.toInt())
                    return clientes.ValueAt(n, nomeCliente).toString().trimmed();
            return QStringLiteral(" ");
        }
        return QString();
    });
    // Cancellation is tested first because a cancelled NFS-e keeps its number and would otherwise
    // take the issued colour. A draft gets an invalid QColor, which sets no colour of its own.
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int cancelamento = Lista.FieldIndex(QStringLiteral("DTHR_CANCELAMENTO"));
        const int nfse = Lista.FieldIndex(QStringLiteral("ID_NFSE"));
        if (cancelamento >= 0 && !Lista.ValueAt(Posicao, cancelamento).isNull())
            return kCorCancelada;
        if (nfse >= 0 && !Lista.ValueAt(Posicao, nfse).isNull())
            return kCorEmitida;
        return QColor();
    });
}

void TfrmNFSeManutencaoAba::ConstruirFiltros() {
    framework::TOpcoesFiltroClientePeriodo opcoes;
    opcoes.Nome = QStringLiteral("pnFiltroNFSe");
    opcoes.RotuloPeriodo = QStringLiteral("De");
    opcoes.DicaProcuraCliente = QStringLiteral("Abre a pesquisa para selecionar cliente.");
    opcoes.NomeProcuraCliente = QStringLiteral("Buscar cliente");
    opcoes.FocarClienteAposProcura = true;
    opcoes.CriarCliente = [](QWidget* pai) { return new registrations::TLookupCodigo(pai); };
    // The search service is read while the panel is built, so a replacement must be set before the
    // tab is created.
    opcoes.ProcurarCliente = registrations::ProcuraCliente(Servicos().ProcurarCliente);
    fraFiltro = new framework::TfraFiltroClientePeriodo(*this, std::move(opcoes));
    // The cast is unchecked and holds only because CriarCliente above makes a TLookupCodigo;
    // change both together.
    cbxCliente = static_cast<registrations::TLookupCodigo*>(fraFiltro->cbxCliente);
}

void TfrmNFSeManutencaoAba::ConstruirComandos() {
    // Each command: where it is kept, its name, its caption (also its tip), its status text and
    // its click.
    const struct {
        // Address of the tab's own member, written by the first loop and read again by the last
        // one.
        QAction** Destino;
        const char* Nome;
        QString Texto;
        QString Dica;
        void (TfrmNFSeManutencaoAba::*Clique)();
    } comandos[] = {
        {&cad_Clonar, "cad_Clonar", U("Clonar NFS-e"),
         U("Inicia uma nota de serviço com dados da nota selecionada."),
         &TfrmNFSeManutencaoAba::ClonarClick},
        {&btnEnviarNFSe, "btnEnviarNFSe", U("Enviar NFS-e"),
         U("Inicia a transmissão da nota de serviço selecionada."),
         &TfrmNFSeManutencaoAba::EnviarClick},
        {&btnRecuperarAutorizacao, "btnRecuperarAutorizacao", U("Recuperar autorização"),
         U("Consulta a DPS na SEFIN e recupera a NFS-e autorizada."),
         &TfrmNFSeManutencaoAba::RecuperarClick},
        {&btnCancelarNFSe, "btnCancelarNFSe", U("Cancelar NFS-e"),
         U("Inicia o cancelamento da nota de serviço selecionada."),
         &TfrmNFSeManutencaoAba::CancelarClick},
        {&btnVisualizarNFSe, "btnVisualizarNFSe", U("Visualizar NFS-e"),
         U("Exibe a nota fiscal de serviço selecionada."), &TfrmNFSeManutencaoAba::VisualizarClick},
        {&btnSalvarXML, "btnSalvarXML", U("Salvar XML"),
         U("Grava o XML autorizado da NFS-e selecionada em arquivo."),
         &TfrmNFSeManutencaoAba::SalvarXMLClick},
        {&btnEnviarEmail, "btnEnviarEmail", U("Enviar por e-mail"),
         U("Abre o envio da nota de serviço selecionada por e-mail."),
         &TfrmNFSeManutencaoAba::EnviarEmailClick},
        {&btnFechamento, "btnFechamento", U("Fechamento"),
         U("Abre o relatório de fechamento das notas por data de emissão."),
         &TfrmNFSeManutencaoAba::FechamentoClick},
        {&btnVerificarStatus, "btnVerificarStatus", U("Verificar status"),
         U("Consulta a disponibilidade do serviço de NFS-e."),
         &TfrmNFSeManutencaoAba::VerificarStatusClick},
    };
    for (const auto& c : comandos) {
        auto* a = new QAction(c.Texto, this);
        a->setObjectName(QLatin1String(c.Nome));
        a->setToolTip(c.Texto);
        a->setStatusTip(c.Dica);
        // Off until the state refresh decides, so nothing can be clicked before a row is loaded.
        a->setEnabled(false);
        *c.Destino = a;
    }
    // Changes the caption only; the tip set in the loop keeps the table's wording.
    btnVerificarStatus->setText(QStringLiteral("Verificar Status"));

    // The command bar: after the base's record commands the copy, "Marcar Tudo" last; on the
    // bar's second row (one row of text buttons does not hold them all at 1366 pixels) the
    // fiscal commands, the XML and e-mail, the closing report.
    BarraFerramenta->insertAction(cad_MarcarTudo, cad_Clonar);
    // Inserted before the same action as the copy, so the bar ends with copy, separator, "Marcar
    // Tudo".
    BarraFerramenta->insertSeparator(cad_MarcarTudo);
    QToolBar* fiscal = framework::SegundaBarraFerramenta(*this);
    for (QAction* a : {btnEnviarNFSe, btnRecuperarAutorizacao, btnCancelarNFSe, btnVisualizarNFSe})
        fiscal->addAction(a);
    fiscal->addSeparator();
    for (QAction* a : {btnSalvarXML, btnEnviarEmail})
        fiscal->addAction(a);
    fiscal->addSeparator();
    fiscal->addAction(btnFechamento);
    const QList<QAction*> exportacoes = men_Utilitario->actions();
    // Qt appends when the action to insert before is null, so an empty menu needs no separate
    // case.
    QAction* primeiraExportacao = exportacoes.isEmpty() ? nullptr : exportacoes.first();
    // Both inserts go before the first export, giving status, separator, exports.
    men_Utilitario->insertAction(primeiraExportacao, btnVerificarStatus);
    men_Utilitario->insertSeparator(primeiraExportacao);

    // Every command's failure reaches the message service; the wait window never stays open.
    for (const auto& c : comandos)
        LigarComando(*c.Destino, [this, f = c.Clique] { (this->*f)(); });
}

}  // namespace nfse
