#pragma once

#include <QString>

namespace banking {

class LinhaRetorno;
class TFxBancoClass;

// Small pieces several bank layouts share.

// A code of a return line that must be a number: blanks read as zero, anything else stops the
// reading naming the line and positions.
int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo);

// A code of a return line that must be filled with a number: blanks or anything else stop the
// reading naming the line and positions.
int CodigoObrigatorio(const LinhaRetorno& linha, int pos, int len, const char* campo);

// Whether every character of `texto` is a digit 0-9 (true for an empty text).
bool SoDigitos(const QString& texto);

// The digits of a number without the zeros in front ("0" when it has none).
QString DigitosOuZero(const QString& valor);

// Sets the working maximum of the nosso número while a return is read and puts it back when
// the reading ends, failed or not.
class TamanhoDuranteLeitura {
public:
    TamanhoDuranteLeitura(TFxBancoClass& banco, int durante);
    ~TamanhoDuranteLeitura();
    TamanhoDuranteLeitura(const TamanhoDuranteLeitura&) = delete;
    TamanhoDuranteLeitura& operator=(const TamanhoDuranteLeitura&) = delete;

private:
    TFxBancoClass& banco_;
    int anterior_;
};

}  // namespace banking
