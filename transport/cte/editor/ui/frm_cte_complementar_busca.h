#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "transport/cte/editor/store/consulta_busca_cte.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class TEditorData;
}

namespace transport {

// The CT-e chosen in the reference search: its key and emission date.
struct TinfCTE {
    QString chCte;
    QDateTime dtEmi;
};

// "Procurar por CT-e emitido": the company's authorised CT-e of a period, by number or access
// key, to reference from another CT-e (complement, annulment, substitution).
class TfrmCTeComplementarBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    TfrmCTeComplementarBusca(bool SomenteAnulados, std::unique_ptr<IConsultaBuscaCTe> Consulta,
                             const QDate& Hoje = QDate::currentDate(), QWidget* parent = nullptr);
    ~TfrmCTeComplementarBusca() override;

    // Shows the dialog modally and returns the chosen CT-e, an empty record when it was not
    // confirmed. `exibir` shows the window (tests drive it); the query is the one on
    // "DtmConn_Firebird" unless one is given.
    static TinfCTE BuscarCTeParaComplementar(
        bool AconsultarSomenteAnulados, std::unique_ptr<IConsultaBuscaCTe> Consulta = nullptr,
        const std::function<int(TfrmCTeComplementarBusca&)>& exibir = {});

    // Searches with the box's text and the period; with Avisar an empty result is reported.
    // False when the text or the period was refused or the query failed.
    bool Buscar(bool Avisar);
    void btBuscarClick();
    void btLimparBuscaClick();
    const TinfCTE& CTe() const { return FCTe; }
    const TFiltroBuscaCTe& UltimoFiltro() const { return FUltimoFiltro; }

    QLineEdit* edBusca = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btLimparBusca = nullptr;
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void btConfirmaClick() override;

private:
    std::unique_ptr<IConsultaBuscaCTe> FConsulta;
    bool FSomenteAnulados = false;
    TinfCTE FCTe;
    TFiltroBuscaCTe FUltimoFiltro;
    bool FMostrado = false;
};

namespace mensagens_busca_cte {
inline const QString kTituloDocumento = QStringLiteral("Procurar documento");
inline const QString kNumeroOuChave =
    QString::fromUtf8("Informe o número ou a chave de acesso completa de 44 dígitos.");
inline const QString kPeriodoInvalido = QString::fromUtf8("Informe um período válido.");
inline const QString kNenhumDocumento =
    QString::fromUtf8("Nenhum documento encontrado nessas condições.");
inline const QString kTituloCTe = QStringLiteral("Procurar CT-e");
inline const QString kSemChave =
    QString::fromUtf8("O CT-e selecionado não possui chave de acesso.");
}  // namespace mensagens_busca_cte

}  // namespace transport
