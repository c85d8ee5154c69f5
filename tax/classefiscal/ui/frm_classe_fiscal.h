#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "tax/classefiscal/core/classe_fiscal.h"
#include "tax/classefiscal/store/repositorio_classe_fiscal.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace tax {

// The register tab of a fiscal class: NCM, CFOP and UF only for a new class; the rates and
// bases open by the chosen situations; the CST of IPI offered by the CFOP's direction.
class TfrmClasseFiscalCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmClasseFiscalCadastroAba(QWidget* parent = nullptr);

    void Abrir(const TRegistroClasseFiscal& Registro, const TCatalogosClasseFiscal& Catalogos,
               const QString& Regime);
    TRegistroClasseFiscal Ler() const;
    void AtualizarFiltroIPI();
    void AtualizarCampos();
    // Reloads the CFOPs when the tab becomes active again; a failure is shown in the tab.
    void AtualizarAoAtivarAba(platform::db::Connection& Conexao);
    // The same on the list's connection, when the list window is activated again.
    void AtualizarAoAtivarAba() override;
    void DefinirConexao(platform::db::Connection* Conexao) { FConexao = Conexao; }
    bool Simples() const { return FSimples; }
    bool Entrada() const { return FEntrada; }

    QComboBox *cbNCM = nullptr, *cbCFOP = nullptr, *cbUF = nullptr, *cbICMS = nullptr,
              *cbCSOSN = nullptr, *cbIPI = nullptr, *cbPIS = nullptr, *cbCOFINS = nullptr;
    QDoubleSpinBox *edAliquotaICMS = nullptr, *edBaseICMS = nullptr, *edAliquotaIPI = nullptr,
                   *edAliquotaPIS = nullptr, *edAliquotaCOFINS = nullptr, *edBaseST = nullptr,
                   *edAliquotaST = nullptr, *edMVA = nullptr;
    QLabel* lbMensagem = nullptr;

private:
    void Exibir(const TDadosClasseFiscal& d);
    void CSTICMSChange();
    void AjusteChange(void (*Ajuste)(TDadosClasseFiscal&));

    TRegistroClasseFiscal FOriginal;
    platform::db::Connection* FConexao = nullptr;
    platform::db::MemoryTable FCFOPs;
    platform::db::MemoryTable IPIFiltrado;
    bool FCarregando = false;
    bool FSimples = false;
    bool FEntrada = false;
};

// "Classes Fiscais": the list of classes by NCM, CFOP and UF.
class TfrmClasseFiscalManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmClasseFiscalManutencaoAba(QWidget* parent = nullptr);
    ~TfrmClasseFiscalManutencaoAba() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmClasseFiscalManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    TCatalogosClasseFiscal Catalogos;
    QString FRegime;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
