#pragma once

#include "registrations/migration/core/planilha_migracao.h"

#include <QString>
#include <functional>
#include <vector>

namespace registrations {

// The registrations a migration row may refer to (the import's repository).
class IConsultaCadastrosMigracao {
public:
    virtual ~IConsultaCadastrosMigracao() = default;
    // The code when a product with that code exists, else 0 (also for codes of 0 or less).
    virtual qint64 BuscarProduto(qint64 codigo) = 0;
    // The first customer or supplier whose CPF/CNPJ digits equal the document's, and how many
    // there are (at most 2); 0 and 0 when none and always for products.
    virtual qint64 BuscarDocumento(TMigracaoTipo tipo, const QString& documento,
                                   int& quantidade) = 0;
    // The current registrations of the kind as rows of texts in template column order
    // (numbers with a decimal comma, empty for a null), for a template filled with them.
    virtual std::vector<QStringList> Exportar(TMigracaoTipo tipo) = 0;
};

struct TErroPlanilhaMigracao {
    int Linha = 0;  // spreadsheet row; 0 for the file as a whole
    QString Campo;  // header name, or "LINHA"
    QString Valor;
    QString Mensagem;
    bool operator==(const TErroPlanilhaMigracao&) const = default;
};

struct TValidacaoPlanilhaMigracao {
    int QuantidadeRegistros = 0;
    std::vector<TErroPlanilhaMigracao> Erros;
};

struct TPrevisaoImportacao {
    int Novos = 0;
    int Atualizados = 0;
    int Ignorados = 0;
};

// A header problem: the file is not validated.
class ECabecalhoPlanilha : public EPlanilhaMigracao {
public:
    using EPlanilhaMigracao::EPlanilhaMigracao;
};

using TValidadorDocumento = std::function<bool(const QString&)>;

// Returns the number of header columns; raises ECabecalhoPlanilha.
int ValidarCabecalhoPlanilha(const TPlanilhaMigracao& planilha, TMigracaoTipo tipo,
                             const QString& legenda);

// Every problem of the rows in one list; header problems are raised.
TValidacaoPlanilhaMigracao ValidarPlanilhaMigracao(const TPlanilhaMigracao& planilha,
                                                   TMigracaoTipo tipo, const QString& legenda,
                                                   const TValidadorDocumento& validarDocumento,
                                                   IConsultaCadastrosMigracao& consulta);

// How many rows would create, update or be ignored. Raises EPlanilhaMigracao when a row's
// document matches more than one registration.
TPrevisaoImportacao PreverImportacao(const TPlanilhaMigracao& planilha, TMigracaoTipo tipo,
                                     IConsultaCadastrosMigracao& consulta,
                                     bool atualizarExistentes);

// The digits of a CPF/CNPJ cell: ".", "/", "-" and blanks removed.
QString DigitosDocumentoPlanilha(const QString& texto);

}  // namespace registrations
