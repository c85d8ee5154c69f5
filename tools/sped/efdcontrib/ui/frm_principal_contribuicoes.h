#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"
#include "tools/sped/geracao/ui/frm_geracao_sped.h"

class QCheckBox;
class QComboBox;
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
class TfrmPrincipal : public tools::sped::TfrmGeracaoSped {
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
    QCheckBox* chNFE = nullptr;
    QCheckBox* chNFS = nullptr;
    QCheckBox* chNFCe = nullptr;
    QCheckBox* chNFEP = nullptr;

    // The component's clock for its initial checks (the system's date by default).
    std::function<QDate()> HojeComponente;

    QDate DataInicial() const;
    QDate DataFinal() const;
    OpcoesContribuicoes Opcoes() const;
    // The "Procurar..." button.
    void ProcurarArquivo();

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    [[noreturn]] void Cancela() const override;

private:
    void ValidarAno();
    void Checar();

    TdtmConexao& FDM;
    framework::TConfigINI& FConfig;
    std::unique_ptr<tools::sped::efdcontrib::TFxSPEDPisCofins> PisCofins;
    bool FCarregando = false;
};

}  // namespace tools::efdcontrib
