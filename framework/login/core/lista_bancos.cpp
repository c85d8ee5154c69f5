/*
 * Builds the login's database list by placing the configured default ahead of the stored rows and
 * then sorting them all together.
 */
#include "framework/login/core/lista_bancos.h"

#include "framework/login/core/empresas_entrada.h"
#include "framework/login/core/ordem_lista.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"

#include <algorithm>

namespace framework {

QVector<TItemBanco> CarregarListaBancos(TConfigINI& config, const QString& arquivoEmpresas) {
    QVector<TItemBanco> itens;
    auto& acesso = config.AcessoBanco();
    itens.append(
        {kItemBancoPadrao, TConfigBD{acesso.Caminho(), acesso.Servidor(), acesso.Porta()}});
    TdmEmpresasEntrada empresas;
    // Errors of reading or creating the file pass through to the caller.
    empresas.Abrir(arquivoEmpresas.isEmpty() ? PastaPrograma() + kArquivoEmpresas
                                             : arquivoEmpresas);
    for (const auto& linha : empresas.Linhas()) {
        itens.append({linha.DESCRICAO, TConfigBD{linha.CAMINHO, linha.SERVIDOR, linha.PORTA}});
    }
    // The default was appended first, so a stable sort keeps it ahead of a row whose text compares
    // equal.
    std::stable_sort(itens.begin(), itens.end(), [](const TItemBanco& a, const TItemBanco& b) {
        return PrecedeNaLista(a.Texto, b.Texto);
    });
    return itens;
}

}  // namespace framework
