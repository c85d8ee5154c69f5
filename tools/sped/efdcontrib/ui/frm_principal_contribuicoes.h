#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "framework/forms/ui/frm_basico.h"
#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace framework {
class TConfigINI;
}

namespace tools::sped::efdcontrib {
class TFxSPEDPisCofins;
}

namespace tools::efdcontrib {

class TdtmConexao;

// The window's fixed lists, in their order.
QStringList CodigosContribuicaoApurada();  // 14
QStringList CodigosReceitaPis();           // 34
QStringList CodigosReceitaCofins();        // 32
// The proposed file: "SPEDPISCOFINS_", the company's CNPJ by its digits and letters, and the
// first and last month as "_YYYYMM".
QString ArquivoContribuicoesProposto(const QString& cnpjEmpresa, const QDate& inicio,
                                     const QDate& fim);

// efdcontrib's window: the months and year of the period, the contribution and revenue codes,
// the file and the four document groups; confirm checks the choices, recalculates the period's
// taxes, fills and writes the file with two progress bars and a cancel, and on success closes
// (which ends the program).
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TdtmConexao& dm, framework::TConfigINI& config, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    QComboBox* edtMesInicial = nullptr;
    QComboBox* edtMesFinal = nullptr;
    QSpinBox* edtAno = nullptr;
    QComboBox* edtCodigoContribucaoSocialApurada = nullptr;
    QComboBox* edtCodigoReceitaPis = nullptr;
    QComboBox* edtCodigoReceitaCofins = nullptr;
    QLineEdit* edArquivo = nullptr;
    QPushButton* btProcurar = nullptr;
    QCheckBox* chNFE = nullptr;
    QCheckBox* chNFS = nullptr;
    QCheckBox* chNFCe = nullptr;
    QCheckBox* chNFEP = nullptr;
    QLabel* lblGeral = nullptr;
    QLabel* lblItem = nullptr;
    QProgressBar* ggGeral = nullptr;
    QProgressBar* ggItem = nullptr;

    // The save dialog ("Criar arquivo"): the chosen path, empty when cancelled.
    std::function<QString(const QString& nome)> EscolherArquivo;
    // Today's date, for the proposed period (the system's by default).
    std::function<QDate()> Hoje;
    // The component's clock for its initial checks (the system's date by default).
    std::function<QDate()> HojeComponente;

    bool Cancelar() const { return FCancelar; }
    bool Executando() const { return FExecutando; }
    QDate DataInicial() const;
    QDate DataFinal() const;
    OpcoesContribuicoes Opcoes() const;
    // The "Procurar..." button.
    void ProcurarArquivo();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void ValidarAno();
    void Checar();
    void Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto, int maximo,
                   int posicao);
    void Ocioso();

    TdtmConexao& FDM;
    framework::TConfigINI& FConfig;
    std::unique_ptr<tools::sped::efdcontrib::TFxSPEDPisCofins> PisCofins;
    bool FCancelar = false;
    bool FExecutando = false;
    bool FExibida = false;
    bool FCarregando = false;
};

}  // namespace tools::efdcontrib
