#include "framework/startup/core/inicializacao_programa.h"

namespace framework {

QString LegendaEtapa(TEtapaInicializacao etapa) {
    switch (etapa) {
        case TEtapaInicializacao::eiConfiguracao:
            return QStringLiteral("Carregando configurações\u2026");
        case TEtapaInicializacao::eiConexao:
            return QStringLiteral("Preparando conexão\u2026");
        case TEtapaInicializacao::eiBanco:
            return QStringLiteral("Preparando o banco de dados\u2026");
        case TEtapaInicializacao::eiInterface:
            return QStringLiteral("Carregando a interface\u2026");
        case TEtapaInicializacao::eiSessao:
            return QStringLiteral("Iniciando a sessão\u2026");
        case TEtapaInicializacao::eiPronto:
            return QStringLiteral("Sistema pronto");
    }
    return {};
}

bool PedePiloto(const QStringList& argumentos) {
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos.at(i);
        if (a.size() > 1 && (a.front() == QLatin1Char('-') || a.front() == QLatin1Char('/')) &&
            a.mid(1).compare(QLatin1String("piloto"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

int AvaliarVerificacoesIniciais(const std::vector<std::function<bool()>>& verificacoes) {
    for (std::size_t i = 0; i < verificacoes.size(); ++i) {
        if (!verificacoes[i]()) {
            return int(i) + 1;
        }
    }
    return 0;
}

void ExecutarEtapasSaida(const std::vector<std::function<void()>>& etapas) {
    std::exception_ptr primeiro;
    for (const auto& etapa : etapas) {
        try {
            if (etapa) {
                etapa();
            }
        } catch (...) {
            if (!primeiro) {
                primeiro = std::current_exception();
            }
        }
    }
    if (primeiro) {
        std::rethrow_exception(primeiro);
    }
}

bool ExecutarPrograma(const TEtapasPrograma& etapas) {
    bool logado = false;
    std::exception_ptr erro;
    try {
        logado = etapas.Login && etapas.Login();
        if (logado) {
            if (etapas.IniciarSessaoMensagens) {
                etapas.IniciarSessaoMensagens();
            }
            for (const auto& criar : etapas.CriarModulos) {
                criar();
            }
            if (etapas.ExecutarLaco) {
                etapas.ExecutarLaco();
            }
        }
    } catch (...) {
        erro = std::current_exception();
    }
    try {
        ExecutarEtapasSaida(etapas.Saida);
    } catch (...) {
        if (!erro) {
            erro = std::current_exception();
        }
    }
    if (erro) {
        std::rethrow_exception(erro);
    }
    return logado;
}

}  // namespace framework
