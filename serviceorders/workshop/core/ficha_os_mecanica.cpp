/*
 * Holds the workshop order editor's rules apart from any window: mode, title, accepted keys,
 * stored plate and product check. The product check reaches data and the search dialog only
 * through the functions passed in, so it runs without either.
 */
#include "serviceorders/workshop/core/ficha_os_mecanica.h"

namespace serviceorders {

namespace msg = mensagens_ficha_os_mecanica;

TModoFichaOSMecanica ModoFichaOSMecanica(int Codigo, const QString& Situacao) {
    // The number is tested first, so a new order ignores whatever situation comes with it.
    if (Codigo < 1)
        return TModoFichaOSMecanica::Nova;
    return Situacao == QLatin1String("A") ? TModoFichaOSMecanica::Edicao
                                          : TModoFichaOSMecanica::Consulta;
}

QString TituloFichaOSMecanica(TModoFichaOSMecanica Modo) {
    switch (Modo) {
        case TModoFichaOSMecanica::Nova:
            return QString::fromUtf8("Nova ordem de serviço");
        case TModoFichaOSMecanica::Edicao:
            return QString::fromUtf8("Editar ordem de serviço");
        case TModoFichaOSMecanica::Consulta:
            // Leaves the switch for the viewing title below, which also serves a value outside the
            // enum.
            break;
    }
    return QString::fromUtf8("Consultar ordem de serviço");
}

bool CaracterRequisicaoAceito(QChar c) {
    const char16_t u = c.unicode();
    return u == 8 || u == 13 || u == 27 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z');
}

QString PlacaSemHifen(const QString& Placa) {
    // QString::remove edits in place, hence the copy.
    QString p = Placa;
    return p.remove(QLatin1Char('-'));
}

TValidacaoProdutoOSMecanica ValidarProdutoOSMecanica(const QString& Texto,
                                                     const TLeiturasProdutoOSMecanica& Leituras) {
    TValidacaoProdutoOSMecanica r;
    if (Texto.trimmed().isEmpty()) {
        r.Erro = msg::kInformeProduto;
        return r;
    }
    const QVector<int> codigos = Leituras.Procurar(Texto);
    // Zero means no product: no match and a cancelled search both end there and give the same
    // error.
    int codigo = 0;
    if (codigos.size() == 1)
        codigo = codigos.first();
    else if (codigos.size() > 1 && !Leituras.Selecionar(codigos, codigo))
        codigo = 0;
    if (codigo == 0) {
        r.Erro = msg::kProdutoNaoEncontrado;
        return r;
    }
    QString descricao;
    bool ativo = false;
    // The product may have vanished since the search, so existence is checked before activity.
    if (!Leituras.LerDescricao(codigo, descricao, ativo)) {
        r.Erro = msg::kProdutoNaoEncontrado;
        return r;
    }
    if (!ativo) {
        r.Erro = msg::kProdutoDesativado;
        return r;
    }
    r.Valido = true;
    r.Codigo = codigo;
    r.Descricao = descricao;
    return r;
}

}  // namespace serviceorders
