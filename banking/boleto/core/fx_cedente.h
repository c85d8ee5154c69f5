#pragma once

#include <QString>

#include "banking/boleto/core/fx_tipos.h"

namespace banking {

class TFxBoleto;

struct TFxBoletoChavePIX {
    TFxPIXTipoChave TipoChavePIX = tchNenhuma;
    QString Chave;
};

// The beneficiary of the component. Branch and account are padded to the selected bank's
// sizes when set, so the bank is selected first.
class TFxCedente {
public:
    explicit TFxCedente(TFxBoleto& boleto) : boleto_(&boleto) {}

    const QString& Agencia() const { return agencia_; }
    void SetAgencia(const QString& valor);
    const QString& Conta() const { return conta_; }
    void SetConta(const QString& valor);
    // Letters and digits validated as CPF or CNPJ and stored punctuated; empty clears it.
    const QString& CNPJCPF() const { return cnpjCpf_; }
    void SetCNPJCPF(const QString& valor);
    TFxPessoaCedente TipoInscricao() const { return tipoInscricao_; }
    void SetTipoInscricao(TFxPessoaCedente valor) { tipoInscricao_ = valor; }

    QString Nome;
    QString FantasiaCedente;
    QString CodigoCedente;
    QString CodigoTransmissao;
    QString AgenciaDigito;
    QString ContaDigito;
    QString DigitoVerificadorAgenciaConta;
    QString Modalidade;
    QString Convenio;
    QString Operacao;
    TFxTipoCarteira TipoCarteira = tctSimples;
    TFxResponEmissao ResponEmissao = tbCliEmite;
    TFxCaracTitulo CaracTitulo = tcSimples;
    TFxIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone;
    TFxBoletoChavePIX PIX;
    int TipoDocumento = 1;

private:
    TFxBoleto* boleto_;
    QString agencia_;
    QString conta_;
    QString cnpjCpf_;
    TFxPessoaCedente tipoInscricao_ = pJuridica;
};

// The text padded to the size when its trimmed form is a whole number (positive, or
// non-zero); other texts stay as given. A size of 0 or less leaves the number unpadded.
QString AjustarNumeroPorTamanho(const QString& valor, int tamanho, bool exigePositivo);

}  // namespace banking
