#include "sales/documents/store/gravacao_documento_venda.h"

#include "framework/startup/store/gravacao_transacional.h"

namespace sales::gravacao_documento {

QString SN(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

QString SemBrancosFinais(const QString& s) {
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

int GravarDocumento(const QString& Definicao, int Codigo, const TPassosGravacao& Passos,
                    const std::function<void()>& AntesDeConfirmar,
                    const std::function<void(int Codigo, const QString& Erro)>& Indeterminada) {
    int codigo = Codigo;
    framework::GravarNumaTransacao(
        Definicao,
        [&](platform::db::Connection& conexao) {
            {
                platform::db::Query q(conexao);
                if (Codigo != 0)
                    Passos.conferir(q);
                codigo = Passos.gravarCabecalho(conexao, q);
            }
            Passos.gravarDetalhes(conexao, codigo);
            if (AntesDeConfirmar)
                AntesDeConfirmar();
        },
        [&](const QString& erro) { Indeterminada(codigo, erro); });
    return codigo;
}

}  // namespace sales::gravacao_documento
