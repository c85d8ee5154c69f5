#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>

namespace transport {

// The checks the manifest's edit tab runs while a manifest is typed and before it is saved,
// reused before signing. Each answers with texts; the caller decides how to show them.

// What a manifest still lacks, each true when the item is missing.
struct TFaltasGravacaoMDFe {
    bool LocalCarregamento = false;
    bool LocalDescarregamento = false;
    bool UFDescarregamento = false;
    bool TipoCarroceria = false;
    bool Placa = false;
    bool Tara = false;
    bool UFVeiculo = false;
    bool TipoRodado = false;
    bool Condutor = false;
};
// The text of every missing item, in the order above.
QStringList PendenciasGravacaoMDFe(const TFaltasGravacaoMDFe& Faltas);

// The labels of what a toll voucher lacks, one a line (the first without a leading break);
// empty when nothing is missing.
QString PendenciasValePedagio(const QString& CNPJFornecedor, const QString& NumeroComprovante,
                              platform::base::Currency Valor);

// An external CIOT code and the CPF or CNPJ of who generated it: empty when valid.
QString ValidarCIOTInformado(const QString& Codigo, const QString& Documento, bool DocumentoCPF);
// The CNPJ of who generated a CIOT (the alphanumeric CNPJ admitted): empty when valid.
QString ValidarCNPJGeradorCIOT(const QString& Documento);

// Exactly the given number of characters, each a digit 0 to 9.
bool TemDigitosMDFe(const QString& Texto, int Tamanho);

// The plate as every comparison of manifests and CIOT operations takes it: trimmed, without
// "-", upper case.
QString NormalizarPlacaMDFe(const QString& Placa);

}  // namespace transport
