#pragma once

#include <QString>

namespace framework {

// The company identification as printed (and shown in the headers of other reports).
struct TDadosRelatorioCadastroEmpresa {
    QString RazaoSocial;
    QString NomeFantasia;
    QString CNPJCPF;
    QString InscricaoEstadualRG;
    QString Telefone;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString UnidadeFederativa;
    QString CEP;
    bool operator==(const TDadosRelatorioCadastroEmpresa&) const = default;
};

class IConsultaRelatorioCadastroEmpresa {
public:
    virtual ~IConsultaRelatorioCadastroEmpresa() = default;
    // Dados is cleared first; false when the row does not exist.
    virtual bool TentarConsultar(int Codigo, TDadosRelatorioCadastroEmpresa& Dados) = 0;
};

// Reads the identification columns of TBEMPRESA on a new connection of the definition.
class TConsultaRelatorioCadastroEmpresaFireDAC : public IConsultaRelatorioCadastroEmpresa {
public:
    explicit TConsultaRelatorioCadastroEmpresaFireDAC(const QString& definicao);
    bool TentarConsultar(int Codigo, TDadosRelatorioCadastroEmpresa& Dados) override;

private:
    QString definicao_;
};

// A code below 1 raises EArgumentException "Selecione uma empresa cadastrada."; a missing
// row EInvalidOpException "Empresa não encontrada para impressão.".
void CarregarDadosRelatorioEmpresa(IConsultaRelatorioCadastroEmpresa& Consulta, int Codigo,
                                   TDadosRelatorioCadastroEmpresa& Dados);

}  // namespace framework
