/*
 * Shows one service order in a dialog and closes it once the user agrees. Carregar keeps the order
 * number and fills the labels and the list of natures; Confirmar takes that number and the chosen
 * nature, adds the session user's settings and hands everything to FecharOSGeral. Carregar must
 * run first, because until then the order number is 0 and the list is empty.
 */
#include "serviceorders/general/ui/frm_os_geral_fechamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/fechamento_os_geral_firedac.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace serviceorders {

namespace {

// Rounds in Currency before the conversion to double, so the formatter gets an amount already at
// two places: 1.005 becomes 1.01, and 1234.56 prints as "R$ 1.234,56".
QString Moeda(platform::base::Currency valor) {
    return QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                       .toString(valor.RoundHalfAwayFromZero(2).ToDouble(), 'f', 2);
}

}  // namespace

TfrmOSGeralFechamento::TfrmOSGeralFechamento(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOSGeralFechamento"));
    setWindowTitle(QStringLiteral("Fechamento da O.S."));
    auto* v = new QVBoxLayout(tbsDados);
    gbDados = new QGroupBox(QStringLiteral("Dados da Ordem de Serviço"), tbsDados);
    auto* g = new QVBoxLayout(gbDados);
    lbOrdem = new QLabel(gbDados);
    lbCliente = new QLabel(gbDados);
    lbValor = new QLabel(gbDados);
    for (QLabel* l : {lbOrdem, lbCliente, lbValor})
        g->addWidget(l);
    v->addWidget(gbDados);
    auto* f = new QFormLayout();
    lkNatureza = new QComboBox(tbsDados);
    lkNatureza->setObjectName(QStringLiteral("lkNatureza"));
    f->addRow(QStringLiteral("Natureza do Lançamento"), lkNatureza);
    v->addLayout(f);
    v->addStretch();
    btConfirma->setText(QStringLiteral("Confirmar"));
    // The button passes true, so only a direct caller can have Confirmar refuse for lack of the
    // right.
    ConfigurarAcoes([this] { Confirmar(true); }, [this] { close(); });
}

// May be called again for another order: labels and list are replaced, but FResultadoIndeterminado
// is not reset.
void TfrmOSGeralFechamento::Carregar(int Ordem, const QString& Cliente,
                                     platform::base::Currency Total) {
    FOrdem = Ordem;
    DefinirTitulo(QStringLiteral("Fechamento da O.S."), false);
    // The precision pads with zeros to six digits, 123 giving 000123; longer numbers are not cut.
    lbOrdem->setText(QString::asprintf("OS número: %.6d", Ordem));
    lbCliente->setText(QStringLiteral("Razão social: ") + Cliente);
    lbValor->setText(QStringLiteral("Valor: ") + Moeda(Total));
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
        QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO\r\nfrom TBNATLANCAMENTO order "
                       "by NTL_DESCRICAO"));
    Naturezas.CopyFrom(consulta.Consulta());
    lkNatureza->clear();
    // The loop body reads the current row before moving on, so First must succeed; an empty table
    // leaves the list empty.
    if (Naturezas.First()) {
        do {
            lkNatureza->addItem(Naturezas.Value(QStringLiteral("NTL_DESCRICAO")).toString(),
                                Naturezas.Value(QStringLiteral("NTL_IDNATLANCAMENTO")));
        } while (Naturezas.Next());
    }
    // Qt selects the first item added to an empty combo box. Without this reset Confirmar would
    // accept the first nature by description unchosen.
    lkNatureza->setCurrentIndex(-1);
}

bool TfrmOSGeralFechamento::Confirmar(bool Permitido) {
    if (!Permitido || FResultadoIndeterminado)
        return false;
    // No selection and an id that does not convert both end as 0, which the next check refuses.
    const int natureza = lkNatureza->currentIndex() < 0 ? 0 : lkNatureza->currentData().toInt();
    if (natureza <= 0) {
        if (lkNatureza->isEnabled() && lkNatureza->isVisible())
            lkNatureza->setFocus();
        throw platform::db::DbError(mensagens_fechamento_os_geral::kSelecioneNatureza);
    }
    // Any answer other than mrYes leaves before the closing starts.
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Fechamento"),
            QStringLiteral("Deseja efetuar o fechamento desta ordem?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    const framework::TUsuario& usuario = framework::UsuarioSessao();
    TParametrosFechamentoOSGeral p;
    p.Ordem = FOrdem;
    p.Natureza = natureza;
    p.Usuario = usuario.Nome();
    p.NomeCompleto = usuario.NomeCompleto();
    p.TipoJuro = usuario.ParamFinanceiro().JuroTipo;
    p.TipoTaxaJuro = usuario.ParamFinanceiro().JuroTipoTaxa;
    p.Juro = usuario.ParamFinanceiro().JuroValor;
    p.TipoDesconto = usuario.ParamFinanceiro().DescTipo;
    p.Desconto = usuario.ParamFinanceiro().DescValor;
    p.Terminal = framework::NomeTerminal();
    p.DispensaEntregaObjeto = framework::ConfigINI().OSGeral().DispensaEntregaObjeto();
    // Only the indeterminate result is handled here. Other exceptions reach the caller with the
    // button still enabled, so the user can try again.
    try {
        TFechamentoOSGeralFireDAC fechamento(FDefinicao);
        FecharOSGeral(fechamento, p, Permitido);
    } catch (const EFechamentoOSGeralIndeterminado& e) {
        // The flag stops direct calls to Confirmar, the disabled button stops clicks.
        FResultadoIndeterminado = true;
        btConfirma->setEnabled(false);
        AvisarValidacao(e.Mensagem());
        return false;
    }
    return true;
}

}  // namespace serviceorders
