/*
 * Lets the user choose how a consignment slip comes out, then prints or previews it. Two check
 * boxes, loaded from the INI settings and written back on each change, select the format; that
 * format and the consignment's code go to a replaceable print or preview function. By default both
 * lead to the preview class, whose static Imprimir loads, prepares and prints the report without
 * opening a tab, while Exibir opens a report tab. That tab keeps the code, format and connection
 * definition given to Configurar, and CriarRelatorio loads the report from them.
 */
#include "sales/consignments/ui/frm_condicional_impressao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "platform/report/report_engine.h"
#include "platform/report/ui/report_printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

TfrmCondicionalImpressao::TfrmCondicionalImpressao(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCondicionalImpressao"));
    DefinirTitulo(QString::fromUtf8("Impressão da Condicional"), false);
    auto* campos = new QVBoxLayout(tbsDados);
    ckBobina = new QCheckBox(QString::fromUtf8("Impressão em bobina"), tbsDados);
    ckBobina->setObjectName(QStringLiteral("ckBobina"));
    ckPromissoria = new QCheckBox(QString::fromUtf8("Emitir Nota Promissória"), tbsDados);
    ckPromissoria->setObjectName(QStringLiteral("ckPromissoria"));
    lbDica = new QLabel(kDicaComprovante, tbsDados);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), tbsDados);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("F10"));
    campos->addWidget(ckBobina);
    campos->addWidget(ckPromissoria);
    campos->addWidget(lbDica);
    campos->addWidget(btVisualizar);
    campos->addStretch();
    btConfirma->setText(QStringLiteral("Imprimir"));

    FCarregando = true;
    framework::TConfigINICondicional& ini = framework::ConfigINI().Condicional();
    // The boxes are filled before their signals are connected, so loading the settings does not
    // write them back.
    ckBobina->setChecked(ini.EmitirEmBobina());
    ckPromissoria->setChecked(ini.EmitirPromissoria());
    FCarregando = false;
    connect(ckBobina, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!FCarregando)
            framework::ConfigINI().Condicional().SetEmitirEmBobina(marcado);
    });
    // Ticking the promissory note clears the "bobina" box, and that box's own handler then stores
    // its false, so the INI always matches the screen.
    connect(ckPromissoria, &QCheckBox::toggled, this, [this](bool marcado) {
        if (FCarregando)
            return;
        framework::ConfigINI().Condicional().SetEmitirPromissoria(marcado);
        if (marcado)
            ckBobina->setChecked(false);
    });
    connect(btVisualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });

    FImprimir = [](int codigo, TFormatoComprovanteCondicional formato) {
        TfrmPreviaComprovanteCondicional::Imprimir(codigo, formato);
    };
    FVisualizar = [](int codigo, TFormatoComprovanteCondicional formato) {
        TfrmPreviaComprovanteCondicional::Exibir(codigo, formato);
    };
    // The print action reads FImprimir, the code and the boxes when it runs, so a function set
    // later by DefinirImpressao and the latest ticks both count.
    ConfigurarAcoes([this] { FImprimir(FCodigo, FormatoSelecionado()); }, [this] { close(); });
}

TFormatoComprovanteCondicional TfrmCondicionalImpressao::FormatoSelecionado() const {
    return FormatoComprovanteCondicional(ckBobina->isChecked(), ckPromissoria->isChecked());
}

// Replaces the printing as a whole. The function is called without a check, so an empty one would
// throw std::bad_function_call on printing.
void TfrmCondicionalImpressao::DefinirImpressao(
    std::function<void(int, TFormatoComprovanteCondicional)> Imprimir) {
    FImprimir = std::move(Imprimir);
}

void TfrmCondicionalImpressao::DefinirVisualizacao(
    std::function<void(int, TFormatoComprovanteCondicional)> Visualizar) {
    FVisualizar = std::move(Visualizar);
}

// Checks the button itself because the method can also be called without a click. Code and format
// are taken first, then the tab closes and the preview opens from those copies.
void TfrmCondicionalImpressao::VisualizarClick() {
    if (!btVisualizar->isEnabled())
        return;
    const int codigo = FCodigo;
    const TFormatoComprovanteCondicional formato = FormatoSelecionado();
    close();
    FVisualizar(codigo, formato);
}

// Plain F10 is consumed even while the button is disabled, so it does not reach the base class;
// F10 with a modifier does.
bool TfrmCondicionalImpressao::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_F10 && tecla.modifiers() == Qt::NoModifier) {
        if (btVisualizar->isEnabled())
            VisualizarClick();
        return true;
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmPreviaComprovanteCondicional::TfrmPreviaComprovanteCondicional(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaComprovanteCondicional"));
    setWindowTitle(QStringLiteral("Condicional"));
}

// Opens the tab through the menu's own route, with the session user and the menu button's name;
// the callback hands over code and format, since the constructor takes only a parent.
TfrmPreviaComprovanteCondicional* TfrmPreviaComprovanteCondicional::Exibir(
    int Codigo, TFormatoComprovanteCondicional Formato) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmPreviaComprovanteCondicional>(
        QApplication::activeWindow(), framework::UsuarioSessao(),
        QStringLiteral("btnMovCondicional"),
        [Codigo, Formato](TfrmPreviaComprovanteCondicional& aba) {
            aba.Configurar(Codigo, Formato);
        });
}

void TfrmPreviaComprovanteCondicional::Imprimir(
    int Codigo, TFormatoComprovanteCondicional Formato,
    const std::function<void(const platform::report::PreparedReport&)>& Imprimir,
    const QString& Definicao) {
    TdmRelatoriosComprovanteCondicional dm;
    // Outside the try below, so an error while loading reaches the caller with its own text.
    const framework::TRelatorioPtr r =
        CarregarComprovanteCondicional(dm, Codigo, Formato, Definicao);
    platform::report::PreparedReport preparado;
    // Whatever standard exception the preparation throws, the user gets the one message that the
    // slip could not be prepared.
    try {
        preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
    } catch (const std::exception&) {
        throw framework::EInvalidOpException(kMsgNaoPreparouComprovante);
    }
    // A report without pages counts as a failure too, so neither the callback nor the print dialog
    // receives an empty one.
    if (preparado.PageCount() < 1)
        throw framework::EInvalidOpException(kMsgNaoPreparouComprovante);
    // A given function takes the place of the print dialog. It receives a reference to a local
    // report, so it must not keep it after returning.
    if (Imprimir)
        Imprimir(preparado);
    else
        platform::report::PrintReportWithDialog(preparado, QApplication::activeWindow());
}

// Only stores the values; nothing is loaded until CriarRelatorio, which therefore needs this call
// first.
void TfrmPreviaComprovanteCondicional::Configurar(int Codigo,
                                                  TFormatoComprovanteCondicional Formato,
                                                  const QString& Definicao) {
    FCodigo = Codigo;
    FFormato = Formato;
    FDefinicao = Definicao;
}

// Loads through the FRelatorios member, not a local as in Imprimir, so the data module lives as
// long as the tab showing the report.
framework::TRelatorioPtr TfrmPreviaComprovanteCondicional::CriarRelatorio() {
    return CarregarComprovanteCondicional(FRelatorios, FCodigo, FFormato, FDefinicao);
}

}  // namespace sales
