#pragma once

#include "framework/company/core/dados_contador.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/ui/editor_configuracao.h"

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

namespace framework {

// "Dados do contador": the company's accountant (TB_CONTADOR, ID_CONTADOR = 1), read once
// when the dialog is created and saved only when the row still equals that reading.
class TfrmContadorCadastro : public TfrmBasicaBranco, public IEditorConfiguracao {
    Q_OBJECT
public:
    // Without a persistence the dialog uses the database's (TContadorPersistenciaFireDAC).
    explicit TfrmContadorCadastro(QWidget* parent = nullptr,
                                  std::unique_ptr<IContadorPersistencia> persistencia = {});
    ~TfrmContadorCadastro() override;

    // The editor of each field (CPF, CNPJ, CEP, FONE and FAX edit through masks).
    QLineEdit* Editor(TCampoContador campo) const;
    QComboBox* UF = nullptr;
    QComboBox* CIDADE = nullptr;

    // The 14 texts as edited (documents, postal code and phones as digits).
    TDadosContador DadosEditados() const;
    // Validates and saves what is on screen; on rejection Campo names the field to focus.
    TConfirmacaoCadastro GravarAlteracoes(TCampoContador& Campo, QString& Mensagem);

    // IEditorConfiguracao
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void PrepararNaCentral() override { FNaCentral = true; }

protected:
    void btConfirmaClick() override;

private:
    void CriarControles();
    void Carregar();
    void MostrarDados(const TDadosContador& dados);
    void CarregarCidades(const QString& uf, const QString& atual);
    void AoEditar();
    void UFPropertiesEditValueChanged();
    void AtualizarBotaoConfirma();
    bool Confirmar();

    std::unique_ptr<IContadorPersistencia> FPersistencia;
    TRegistroContador FOriginal;
    bool FCarregando = true;
    bool FGravacaoIndeterminada = false;
    bool FEmEdicao = false;  // the editing row is being edited or inserted
    bool FNaCentral = false;
    std::array<QLineEdit*, kCamposContador> FEditores{};
};

// Opens the accountant dialog modally.
void AbrirCadastroContador(QWidget* parent);

}  // namespace framework
