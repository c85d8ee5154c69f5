#pragma once

#include <QString>

// The taxpayer a registration query (ConsCad) asks for: exactly one of IE, CNPJ or CPF.

namespace dfe {

class TConsCad;

class TIdentificacaoCadastro {
public:
    // Setting one of them to a non-empty value empties the other two.
    QString IE() const { return ie_; }
    QString CNPJ() const { return cnpj_; }
    QString CPF() const { return cpf_; }
    void SetIE(const QString& v);
    void SetCNPJ(const QString& v);
    void SetCPF(const QString& v);

protected:
    // The identifiers into the request.
    void PreencherIdentificacao(TConsCad& cons) const;

private:
    QString ie_, cnpj_, cpf_;
};

}  // namespace dfe
