#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "banking/boleto/core/fx_boleto.h"

// Golden and return files of the layout tests, found through the source folder that the
// build passes in (paths in the compiled code may be relative to the build folder).
namespace banking::testing {

// The bytes of <banking>/<pastaDoLeiaute>/testdata/<nome>; empty when the file is missing.
QByteArray ArquivoDeTeste(const char* pastaDoLeiaute, const char* nome);

// Compares a written file with its golden file byte for byte. On a difference it names the
// first line and position that differ and shows both lines, so that a failure points at the
// field; a missing golden file fails too.
::testing::AssertionResult ConfereComArquivo(const QByteArray& obtido, const char* pastaDoLeiaute,
                                             const char* nome);

// The return `dados` is refused with a message containing `mensagem`, and no title of it is
// kept.
::testing::AssertionResult RetornoRecusado(TFxBoleto& b, const QByteArray& dados,
                                           const char* mensagem);
// A record `linha` of `tamanho` characters holding `esperado` from position `pos` (1-based).
::testing::AssertionResult CampoNaPosicao(const QString& linha, int tamanho, int pos,
                                          const char* esperado);
// The remittance numbered `numero` is refused with a message containing `mensagem`.
::testing::AssertionResult RemessaRecusada(TFxBoleto& b, int numero, const char* mensagem);

}  // namespace banking::testing
