#include "framework/messages/core/entrada_mensagem.h"

#include <cmath>

#include "platform/base/format_settings.h"

namespace framework {

namespace {

constexpr double kLimiteNumero = 1000000000000000.0;  // 1e15 exactly

bool EhInteiro(const QString& texto) {
    bool ok = false;
    texto.toInt(&ok, 10);
    return ok;
}

}  // namespace

TEntradaMensagem TEntradaMensagem::Criar(TTipoEntrada tipo, const QString& titulo,
                                         const QString& instrucao) {
    TEntradaMensagem e;
    e.Tipo = tipo;
    e.Titulo = titulo;
    e.Instrucao = instrucao;
    e.Obrigatorio = true;
    e.TamanhoMinimo = 0;
    e.TamanhoMaximo = 4096;
    e.CasasDecimais = 3;
    e.Minimo = -kLimiteNumero;
    e.Maximo = kLimiteNumero;
    e.IndiceInicial = -1;
    switch (tipo) {
        case TTipoEntrada::teValor:
            e.CasasDecimais = 2;
            break;
        case TTipoEntrada::tePercentual:
            e.CasasDecimais = 2;
            e.Minimo = 0;
            e.Maximo = 100;
            break;
        case TTipoEntrada::teInteiro:
            e.CasasDecimais = 0;
            e.Minimo = -2147483648.0;
            e.Maximo = 2147483647.0;
            break;
        default:
            break;
    }
    return e;
}

void TEntradaMensagem::ValidarConfiguracao() const {
    const bool aceito = TamanhoMinimo >= 0 && TamanhoMinimo <= TamanhoMaximo &&
                        TamanhoMaximo <= 1048576 && CasasDecimais >= 0 && CasasDecimais <= 6 &&
                        std::isfinite(Minimo) && std::isfinite(Maximo) && Minimo <= Maximo;
    if (!aceito) {
        throw EArgumentException(QStringLiteral("Limites de entrada invalidos."));
    }
    if (Tipo == TTipoEntrada::teSelecao && Opcoes.isEmpty()) {
        throw EArgumentException(QStringLiteral("Informe as opcoes de selecao."));
    }
}

bool TEntradaMensagem::ValidarValor(const QString& texto, int indice, QString& erro) const {
    using platform::base::FormatSettings;
    erro.clear();
    if (Tipo == TTipoEntrada::teSelecao) {
        if (indice < 0 || indice >= Opcoes.size()) {
            erro = QStringLiteral("Selecione uma opcao.");
        }
    } else {
        const QString t = texto.trimmed();
        if (t.isEmpty()) {
            if (Obrigatorio) {
                erro = QStringLiteral("Preencha este campo.");
            }
        } else if (t.size() < TamanhoMinimo || texto.size() > TamanhoMaximo) {
            erro = QStringLiteral("Informe entre %1 e %2 caracteres.")
                       .arg(TamanhoMinimo)
                       .arg(TamanhoMaximo);
        } else if (Tipo == TTipoEntrada::teData) {
            if (!platform::base::TextToDate(t).has_value()) {
                erro = QStringLiteral("Informe uma data valida no formato regional.");
            }
        } else if (Tipo == TTipoEntrada::teInteiro || Tipo == TTipoEntrada::teQuantidade ||
                   Tipo == TTipoEntrada::teValor || Tipo == TTipoEntrada::tePercentual) {
            const std::optional<double> numero = platform::base::TextToFloat(t);
            if (Tipo == TTipoEntrada::teInteiro && !EhInteiro(t)) {
                erro = QStringLiteral("Informe um numero inteiro.");
            } else if (!numero.has_value() || !std::isfinite(*numero)) {
                erro = QStringLiteral("Informe um numero valido.");
            } else if (*numero < Minimo || *numero > Maximo) {
                erro = QStringLiteral("Informe um valor entre %1 e %2.")
                           .arg(platform::base::FloatToText(Minimo),
                                platform::base::FloatToText(Maximo));
            } else {
                const qsizetype p = t.indexOf(FormatSettings().DecimalSeparator);
                if (p >= 0 && t.size() - (p + 1) > CasasDecimais) {
                    erro = QStringLiteral("Use ate %1 casas decimais.").arg(CasasDecimais);
                }
                if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
                    erro = QStringLiteral("Use a notacao decimal.");
                }
            }
        }
    }
    if (erro.isEmpty() && ValidarTexto) {
        erro = ValidarTexto(texto);
    }
    return erro.isEmpty();
}

}  // namespace framework
