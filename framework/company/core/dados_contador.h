#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"

#include <QString>
#include <array>
#include <functional>

namespace framework {

// The fields of the accountant's row (TB_CONTADOR), in the order of its columns.
enum class TCampoContador {
    ctNome,
    ctCPF,
    ctCNPJ,
    ctCRC,
    ctEndereco,
    ctNumero,
    ctComplemento,
    ctBairro,
    ctCidade,
    ctUF,
    ctCEP,
    ctFone,
    ctFax,
    ctEmail
};
inline constexpr int kCamposContador = 14;

// The column of each field.
QString ColunaContador(TCampoContador campo);

class TDadosContador {
public:
    QString& operator[](TCampoContador c) { return textos_[static_cast<int>(c)]; }
    const QString& operator[](TCampoContador c) const { return textos_[static_cast<int>(c)]; }
    bool operator==(const TDadosContador&) const = default;

private:
    std::array<QString, kCamposContador> textos_;
};

struct TRegistroContador {
    bool Existe = false;
    TDadosContador Dados;
    bool operator==(const TRegistroContador&) const = default;
};

// Reads and writes the accountant's row; Gravar refuses when the row no longer equals
// Original.
class IContadorPersistencia {
public:
    virtual ~IContadorPersistencia() = default;
    virtual TRegistroContador Carregar() = 0;
    virtual TConfirmacaoCadastro Gravar(const TRegistroContador& Original,
                                        const TDadosContador& Dados, QString& Mensagem) = 0;
};

// Empty when valid, otherwise the validator's text.
using TValidadorCEPContador =
    std::function<QString(const QString& cep, const QString& uf, bool obrigatorio)>;
using TValidadorDocumentoContador = std::function<bool(const QString& documento)>;

// The checks in front of the save, stopping at the first failure (Campo then names the
// field to focus; ctNome for the required fields), then the persistence's Gravar.
TConfirmacaoCadastro ValidarEGravarContador(IContadorPersistencia& Persistencia,
                                            const TRegistroContador& Original,
                                            const TDadosContador& Dados, QString& Mensagem,
                                            TCampoContador& Campo,
                                            const TValidadorCEPContador& ValidarCEP,
                                            const TValidadorDocumentoContador& DocumentoValido);

}  // namespace framework
