// Small pieces several bank layouts share.
#include "banking/boleto/core/fx_layout_comum.h"

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    const QString texto = linha.Copiar(pos, len);
    if (texto.trimmed().isEmpty()) {
        return 0;
    }
    const int codigo = CodigoNumerico(texto, -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

int CodigoObrigatorio(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    const int codigo = CodigoNumerico(linha.Copiar(pos, len), -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

QString DigitosOuZero(const QString& valor) {
    const QString semZeros = SemZerosAEsquerda(platform::fxutil::SomenteNumeros(valor));
    return semZeros.isEmpty() ? QStringLiteral("0") : semZeros;
}

TamanhoDuranteLeitura::TamanhoDuranteLeitura(TFxBancoClass& banco, int durante)
    : banco_(banco), anterior_(banco.TamanhoMaximoNossoNum()) {
    banco_.SetTamanhoMaximoNossoNum(durante);
}

TamanhoDuranteLeitura::~TamanhoDuranteLeitura() {
    banco_.SetTamanhoMaximoNossoNum(anterior_);
}

}  // namespace banking
