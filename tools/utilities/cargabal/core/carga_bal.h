#pragma once

#include "tools/utilities/cargabal/core/itens_carga_bal.h"
#include "tools/utilities/cargabal/core/registro_carga_bal.h"

#include <QStringList>
#include <functional>

namespace tools::cargabal {

// The scale product-load component: the caller fills Produtos (and Operadores), chooses the
// model and calls GerarArquivos with a folder; it writes the files the model's loading
// software imports. It reads no database and no settings.
class TFxCargaBal {
public:
    using TFxCargaBalProgresso =
        std::function<void(const QString& Mensagem, int ProgressoAtual, int ProgressoTotal)>;

    TFxCargaBalModelo Modelo = TFxCargaBalModelo::modFilizola;
    QString ModeloStr() const { return NomeModelo(Modelo); }
    TFxCargaBalItens& Produtos() { return produtos_; }
    const TFxCargaBalItens& Produtos() const { return produtos_; }
    TFxCargaBalOperadores& Operadores() { return operadores_; }
    TFxCargaBalProgresso OnProgresso;
    // The full paths of the files the last run that passed validation wrote, in write order.
    const QStringList& ArquivosGerados() const { return arquivosGerados_; }

    // Writes the files of Modelo into `ADiretorio`. Bad input, a value that does not fit its
    // field and a file that cannot be saved raise EFxCargaBal; every line is built before
    // the first file is saved, and each file is written beside itself and renamed over the
    // old one, so a scale never reads half a file. Files are Windows-1252, each line ended by
    // CR LF.
    void GerarArquivos(const QString& ADiretorio);

    // The per-item progress event the writers fire after each item (position from 0).
    void ProgressoItem(int posicao);

    static QString NomeModelo(TFxCargaBalModelo modelo);
    // The file name of a kind under a model; empty when the model writes no such file.
    static QString NomeArquivo(TFxCargaBalModelo modelo, TTipoArquivoCarga tipo);

private:
    void Progresso(const QString& mensagem, int atual, int total) const;

    TFxCargaBalItens produtos_;
    TFxCargaBalOperadores operadores_;
    QStringList arquivosGerados_;
};

// The writers GerarArquivos runs: they fill the line lists from the component's products in
// list order. Toledo serves modToledo (version 0) and modToledoMGV5 (version 2).
void GerarToledo(TFxCargaBal& carga, int versao, TListasCarga& listas);
void GerarFilizola(TFxCargaBal& carga, TListasCarga& listas);
void GerarUrano(TFxCargaBal& carga, TListasCarga& listas);

// The record layouts, for their tests.
const TLeiauteRegistro& LeiauteItemToledo();
const TLeiauteRegistro& LeiauteItemToledoMGV5();
const TLeiauteRegistro& LeiauteTeclaToledoMGV5();
const TLeiauteRegistro& LeiauteInformacaoToledoMGV5();
const TLeiauteRegistro& LeiauteNutricionalToledoMGV5();
const TLeiauteRegistro& LeiauteTaraToledoMGV5();
const TLeiauteRegistro& LeiauteFornecedorToledoMGV5();
const TLeiauteRegistro& LeiauteFracionadorToledoMGV5();
const TLeiauteRegistro& LeiauteConservacaoToledoMGV5();
const TLeiauteRegistro& LeiauteSetorToledoMGV5();
const TLeiauteRegistro& LeiauteItemFilizola();
const TLeiauteRegistro& LeiauteSetorFilizola();
const TLeiauteRegistro& LeiauteNutricionalFilizola();
const TLeiauteRegistro& LeiauteReceitaFilizola();
const TLeiauteRegistro& LeiauteProdutoUrano();

}  // namespace tools::cargabal
