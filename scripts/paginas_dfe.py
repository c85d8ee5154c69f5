"""Reads qrcode-consulta.csv (documento;autorizador;ambiente;chave;endereco): the QR-code and
consultation pages that the web-service address lists lack, for the services-table writers."""
import csv


def ler_paginas(arquivo, documento):
    """(authoriser, environment, table key) -> address of one document's pages."""
    resultado = {}
    with open(arquivo, encoding="utf-8", newline="") as f:
        for linha in csv.DictReader(f, delimiter=";"):
            if linha["documento"].strip() != documento:
                continue
            url = linha["endereco"].strip()
            if not (url.startswith("https://") or url.startswith("http://")):
                continue
            chave = (linha["autorizador"].strip(), linha["ambiente"].strip(),
                     linha["chave"].strip())
            resultado[chave] = url
    return resultado
